// The purse and the saved games live in the browser: a purchase through the stand-in host is
// kept across a reload, a game continues where it was, a second tab does not play over the
// first, and the offline copy plays without the network and updates at the next visit.
import assert from "node:assert/strict";
import { test } from "node:test";

import { find, openBox, running, swipe, tapNode, tapPath, tree, until } from "../lib/box.js";
import { phone } from "../lib/browser.js";
import { CARDS, assertNoConsoleErrors, goHome, mergeBoard, openCard, settledHome,
         text } from "../lib/flows.js";
import { useSite } from "../lib/site.js";

const site = useSite();
const COINS = "SetTall/CoinChip/CoinText";

test("coins bought through the stand-in host and a game in progress survive a reload", async () => {
  const context = await phone(site.browser);
  const page = await openBox(context, site.url + "?lang=en_US&seed=5");
  let home = await settledHome(page);
  assert.equal(text(home, COINS), "0");

  await tapPath(page, "SetTall/CoinChip/Shop", "the shop button");
  await tapPath(page, "UIRoot/ShopPanel/Content/Products/Item0/Buy", "the first product");
  await tapPath(page, "HostPurchase/Content/Sheet/Buy", "the stand-in host's purchase sheet");
  await tapPath(page, "UIRoot/GetCoinPanel/Content/Ok", "the coins-received panel");
  home = await until(page, (t) => text(t, COINS) === "2000" && t, "2000 coins in the purse");

  await page.keyboard.press("Escape");  // the shop
  await openCard(page, CARDS[3]);
  await until(page, (t) => mergeBoard(t), "the board");
  await swipe(page, [-250, -40], [250, -40]);
  await page.waitForTimeout(400);
  await swipe(page, [0, 250], [0, -300]);
  await page.waitForTimeout(600);
  const board = mergeBoard(await tree(page));

  await page.waitForTimeout(500);  // the page writes to the browser's database a moment after
  await page.reload();
  await running(page);
  home = await settledHome(page);
  assert.equal(text(home, COINS), "2000", "the coins after the reload");
  await tapNode(page, find(home, `PageView/Pages/Page0/Slot3/Place/Card`));
  await tapPath(page, "UIRoot/HomeTip/Content/Confirm", "the continue question");
  const again = await until(page, (t) => t.scene === "Compound" && mergeBoard(t) && t, "the game");
  assert.equal(mergeBoard(again), board, "the board after the reload");
  assertNoConsoleErrors(context);
  await context.close();
});

// Browsers without the Web Locks interface (older ones, pages not served securely) fall back to a
// heartbeat in local storage; both ways keep the second tab's program from starting.
for (const [way, hideLocks] of [["lock", false], ["heartbeat", true]]) {
  test(`a second tab waits and says so, and plays once the first is closed (${way})`, async () => {
    const context = await phone(site.browser);
    if (hideLocks) {
      await context.addInitScript(() =>
        Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined }));
    }
    const first = await openBox(context, site.url + "?lang=ja_JP");
    await settledHome(first);
    const second = await context.newPage();
    await second.goto(site.url + "?lang=ja_JP");
    await second.waitForTimeout(1500);
    const waiting = await second.evaluate(() => ({
      ready: window.GameBox.ready,
      notice: document.getElementById("notice-text").textContent,
      program: Boolean(window.Module && window.Module.calledRun),
    }));
    assert.equal(waiting.ready, false);
    assert.equal(waiting.program, false, "the second tab's program must not even start");
    assert.match(waiting.notice, /別のタブ/);
    await first.close();
    await running(second);
    await settledHome(second);
    assertNoConsoleErrors(context);
    await context.close();
  });
}

test("after the first visit the box plays offline, and a new version comes at the next visit", async () => {
  const context = await phone(site.browser);
  let page = await openBox(context, site.url + "?lang=en_US");
  await settledHome(page);
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && navigator.serviceWorker.controller;
  }, null, { timeout: 60000, polling: 250 });
  const version = await page.evaluate(async () => (await caches.keys()).join());
  await page.close();

  site.server.state.offline = true;
  try {
    page = await openBox(context, site.url + "?lang=en_US");
    await settledHome(page);
    await page.close();
  } finally {
    site.server.state.offline = false;
  }

  // A new version: the same site with a changed worker. The visit that finds it plays the old
  // one and fetches the new; the next visit runs the new one.
  site.server.state.rewrite = (file, body) =>
    file === "sw.js" ? body.toString().replace(/const VERSION = "([^"]*)"/, 'const VERSION = "$1-next"') : body;
  page = await openBox(context, site.url + "?lang=en_US");
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.waiting;
  }, null, { timeout: 60000, polling: 250 });
  await page.close();
  page = await openBox(context, site.url + "?lang=en_US");
  const names = await page.evaluate(async () => (await caches.keys()).join());
  assert.notEqual(names, version);
  assert.match(names, /-next$/);
  await settledHome(page);
  site.server.state.rewrite = null;
  assertNoConsoleErrors(context);
  await context.close();
});
