// The box on a phone: the home draws, fits the screen sharply, and each card opens its game by
// touch; the sliding merge takes swipes and the block puzzle a drop.
import assert from "node:assert/strict";
import { test } from "node:test";

import { coloursOnScreen, find, swipe, tree, until } from "../lib/box.js";
import { openBox } from "../lib/box.js";
import { phone } from "../lib/browser.js";
import { CARDS, assertNoConsoleErrors, goHome, mergeBoard, openCard, settledHome, shot,
         text } from "../lib/flows.js";
import { useSite } from "../lib/site.js";

const site = useSite();

test("the home draws, sharp, inside the phone's screen, and every card opens its game", async () => {
  const context = await phone(site.browser);
  const page = await openBox(context, site.url + "?lang=en_US");
  await settledHome(page);
  assert.ok((await coloursOnScreen(page)) > 20, "the home is blank");
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return { cssWidth: r.width, cssHeight: r.height, width: c.width, height: c.height,
             top: r.top, bottom: r.bottom };
  });
  // 390 x 844 CSS pixels hold a 390 wide portrait canvas, drawn at 3 device pixels per CSS pixel.
  assert.equal(canvas.cssWidth, 390);
  assert.ok(Math.abs(canvas.cssHeight - (390 * 1334) / 750) < 1, `height ${canvas.cssHeight}`);
  assert.equal(canvas.width, 1170);
  assert.equal(canvas.height, canvas.cssHeight * 3);
  assert.ok(canvas.top >= 0 && canvas.bottom <= 844);
  await shot(page, "home");

  for (const card of CARDS) {
    await openCard(page, card);
    await page.waitForTimeout(800);  // the screen's entrance settles before the picture
    await shot(page, card.scene);
    await goHome(page);
  }
  assertNoConsoleErrors(context);
  await context.close();
});

test("the page stays put under the fingers: no scrolling, zooming or selecting", async () => {
  const context = await phone(site.browser);
  const page = await openBox(context, site.url + "?lang=en_US");
  await settledHome(page);
  await swipe(page, [0, -600], [0, 400], { steps: 6, ms: 120 });  // a pull down from the bottom
  await swipe(page, [-300, 0], [300, 0], { steps: 6, ms: 120 });
  const state = await page.evaluate(() => ({
    scrollX: window.scrollX, scrollY: window.scrollY, scale: window.visualViewport.scale,
    selected: String(window.getSelection()), touchAction: getComputedStyle(document.body).touchAction,
  }));
  assert.deepEqual(state, { scrollX: 0, scrollY: 0, scale: 1, selected: "", touchAction: "none" });
  // Turned to landscape the canvas still fits, now letterboxed at the sides.
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(400);
  const turned = await page.evaluate(() => {
    const r = document.getElementById("canvas").getBoundingClientRect();
    return { width: r.width, height: r.height, left: r.left };
  });
  assert.ok(Math.abs(turned.height - 390) < 1 && turned.left > 0, JSON.stringify(turned));
  assert.ok((await coloursOnScreen(page)) > 20, "blank after turning");
  assertNoConsoleErrors(context);
  await context.close();
});

test("the sliding merge moves its tiles by swipes", async () => {
  const context = await phone(site.browser);
  const page = await openBox(context, site.url + "?lang=en_US&seed=11");
  await openCard(page, CARDS[3]);
  let board = mergeBoard(await until(page, (t) => mergeBoard(t) && t, "the board's tiles"));
  const moves = [[[-250, -40], [250, -40]], [[0, 250], [0, -300]], [[250, -40], [-250, -40]],
                 [[0, -300], [0, 250]]];
  let changed = 0;
  for (const [from, to] of moves) {
    await swipe(page, from, to);
    await page.waitForTimeout(400);  // the slide and the new tile
    const next = mergeBoard(await tree(page));
    if (next !== board) changed++;
    board = next;
  }
  assert.ok(changed >= 3, `only ${changed} of 4 swipes moved the board`);
  assert.ok(board.split(" ").length >= 4, `tiles after four moves: ${board}`);
  assertNoConsoleErrors(context);
  await context.close();
});

test("the block puzzle takes a shape dragged onto its board", async () => {
  const context = await phone(site.browser);
  const page = await openBox(context, site.url + "?lang=en_US&seed=7");
  await openCard(page, CARDS[0]);
  const tip = "UIRoot/WidgetAnchor/GuideWidget/Tip/TxtTip";
  await until(page, (t) => find(t, tip)?.activeInHierarchy, "the first game's guide");
  await page.waitForTimeout(1000);
  // The guide's shape waits in the middle of the tray; its row on the board has a gap for it.
  await swipe(page, [0, -463], [34, -106], { steps: 6, ms: 240 });
  await until(page, (t) => !find(t, tip)?.activeInHierarchy, "the guide moved on after the drop");
  assertNoConsoleErrors(context);
  await context.close();
});
