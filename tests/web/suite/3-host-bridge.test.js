// A host app's object on the page receives the program's calls by name, and its answers come back
// through window.GameBox and the program's reader: a rewarded advert answered pays, a failed one
// does not, and one answered twice pays once; a malformed answer changes nothing.
import assert from "node:assert/strict";
import { test } from "node:test";

import { find, openBox, swipe, tapNode, tapPath, tree, until } from "../lib/box.js";
import { phone } from "../lib/browser.js";
import { CARDS, assertNoConsoleErrors, mergeBoard, openCard, settledHome,
         text } from "../lib/flows.js";
import { useSite } from "../lib/site.js";

const site = useSite();
const UNDO_COUNT = "Compound/Bottom/BtnUndo/UndoCount/Text";
const PANEL = "Compound/PopLayer/RevocationPanel";

// The host: it records every call and answers nothing by itself.
function scriptedHost() {
  window.hostCalls = [];
  window.GameBoxHost = new Proxy({}, {
    get: (_, method) => (...args) => window.hostCalls.push([method, ...args]),
  });
}

const calls = (page, method) =>
  page.evaluate((m) => window.hostCalls.filter((c) => c[0] === m), method);

async function askForUndoAdvert(page) {
  const before = (await calls(page, "showRewardAds")).length;
  await tapPath(page, "Compound/Bottom/BtnUndo");
  await tapPath(page, `${PANEL}/Panel/ADButton`, "the undo offer");
  const end = Date.now() + 10000;
  while ((await calls(page, "showRewardAds")).length === before) {
    assert.ok(Date.now() < end, "the host was not asked for a rewarded advert");
    await page.waitForTimeout(100);
  }
  return (await calls(page, "showRewardAds")).at(-1);
}

async function slideOnce(page) {
  const before = mergeBoard(await tree(page));
  for (const [from, to] of [[[-250, -40], [250, -40]], [[250, -40], [-250, -40]],
                            [[0, 250], [0, -300]], [[0, -300], [0, 250]]]) {
    await swipe(page, from, to);
    await page.waitForTimeout(500);
    if (mergeBoard(await tree(page)) !== before) return before;
  }
  assert.fail("no swipe moved the board");
}

test("a rewarded advert through the page's host: answered, failed, answered twice", async () => {
  const context = await phone(site.browser);
  await context.addInitScript(scriptedHost);
  const page = await openBox(context, site.url + "?lang=en_US&seed=3");
  await settledHome(page);
  await openCard(page, CARDS[3]);
  assert.deepEqual((await calls(page, "gameStart")).at(-1), ["gameStart", "Compound"]);
  await until(page, (t) => mergeBoard(t), "the board");

  // Answered: the undo is paid and the board goes back.
  let before = await slideOnce(page);
  assert.deepEqual(await askForUndoAdvert(page), ["showRewardAds", "Compound", "Revocation"]);
  await page.evaluate(() => window.GameBox.CallReward());
  let dump = await until(page, (t) => mergeBoard(t) === before && t, "the undone board");
  assert.equal(text(dump, UNDO_COUNT), "x2");

  // Failed: nothing is paid, the board stays.
  before = await slideOnce(page);
  const moved = mergeBoard(await tree(page));
  await askForUndoAdvert(page);
  await page.evaluate(() => window.GameBox.CallFail());
  await page.waitForTimeout(800);
  dump = await tree(page);
  assert.equal(mergeBoard(dump), moved);
  assert.equal(text(dump, UNDO_COUNT), "x2");

  // Answered twice, and a malformed answer between: paid once.
  await page.keyboard.press("Escape");
  await askForUndoAdvert(page);
  await page.evaluate(() => {
    window.GameBox.CallReward();
    window.GameBox.answer("CallReward", 7);          // not text: dropped
    window.GameBox.Callback("1#0");                  // two fields: dropped
    window.GameBox.CallReward();
  });
  dump = await until(page, (t) => text(t, UNDO_COUNT) === "x1" && t, "one undo paid");
  await page.waitForTimeout(800);
  assert.equal(text(await tree(page), UNDO_COUNT), "x1", "the second answer paid again");
  assertNoConsoleErrors(context);
  await context.close();
});

test("a coin purchase answered by the page's host grants its coins once, only when paid", async () => {
  const context = await phone(site.browser);
  await context.addInitScript(scriptedHost);
  const page = await openBox(context, site.url + "?lang=en_US");
  await settledHome(page);
  const coins = "SetTall/CoinChip/CoinText";
  // The host answers only once the program has asked it.
  const buyFirst = async () => {
    const before = (await calls(page, "purchase")).length;
    await tapPath(page, "SetTall/CoinChip/Shop");
    await tapPath(page, "UIRoot/ShopPanel/Content/Products/Item0/Buy", "the shop");
    const end = Date.now() + 10000;
    while ((await calls(page, "purchase")).length === before) {
      assert.ok(Date.now() < end, "the host was not asked for the purchase");
      await page.waitForTimeout(100);
    }
  };
  await buyFirst();
  assert.deepEqual((await calls(page, "purchase")).at(-1), ["purchase", "Coin_2000"]);
  await page.evaluate(() => window.GameBox.PurchaseCallBack("1", "Coin_2000"));  // declined
  await page.waitForTimeout(600);
  assert.equal(text(await tree(page), coins), "0");

  await page.keyboard.press("Escape");
  await buyFirst();
  await page.evaluate(() => {
    window.GameBox.PurchaseCallBack("0", "Coin_2000");
    window.GameBox.PurchaseCallBack("0", "Coin_2000");
  });
  await until(page, (t) => text(t, coins) === "2000", "the coins of one purchase");
  await page.waitForTimeout(600);
  assert.equal(text(await tree(page), coins), "2000");
  assertNoConsoleErrors(context);
  await context.close();
});
