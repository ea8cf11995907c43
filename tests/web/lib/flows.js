// What a player does on the box's screens, by the node paths of the program's own tree.
import assert from "node:assert/strict";
import path from "node:path";

import { find, findAll, running, tap, tapNode, tree, until } from "./box.js";
import { SHOTS } from "./site.js";

// The six cards of the home, in their order, and the screen each opens.
export const CARDS = [
  { page: 0, slot: 0, scene: "Startup" },
  { page: 0, slot: 1, scene: "PopStar" },
  { page: 0, slot: 2, scene: "Number" },
  { page: 0, slot: 3, scene: "Compound" },
  { page: 1, slot: 0, scene: "Klotski" },
  { page: 1, slot: 1, scene: "Jump" },
];

const onScreen = (node) => node && node.activeInHierarchy && Math.abs(node.world[0]) < 375;

// The home with nothing over it (the stand-in host's splash advert closes by itself), its cards
// come to rest after their entrance.
export async function settledHome(page) {
  let last = "";
  let stillFor = 0;
  let dump;
  await until(page, (t) => {
    if (t.scene !== "Home" || find(t, "HostAdvert") || !find(t, "SetTall/CoinChip/CoinText")) return false;
    const cards = findAll(t, (n) => n.path.endsWith("/Place/Card"))
      .map((n) => n.world.map(Math.round).join(",")).join(" ");
    // The cards wait a moment before they slide in: still over several looks, not two.
    stillFor = cards === last ? stillFor + 1 : 0;
    last = cards;
    dump = t;
    return stillFor >= 6;
  }, "the home, settled", 30000);
  return dump;
}

export async function openCard(page, card) {
  const cardPath = `PageView/Pages/Page${card.page}/Slot${card.slot}/Place/Card`;
  let dump = await settledHome(page);
  if (!onScreen(find(dump, cardPath))) {
    await tapNode(page, find(dump, "NextPage"));
    await until(page, (t) => onScreen(find(t, cardPath)) && t, "the second page of cards");
    await page.waitForTimeout(600);  // the page's slide comes to rest
    dump = await tree(page);
  }
  await tapNode(page, find(dump, cardPath));
  return until(page, (t) => t.scene === card.scene && t, `${card.scene} opened by its card`);
}

// Back to the home by the game's home button; a screen that keeps it from the player (the block
// puzzle's first-game guide) is left by reloading the page, which starts at the home.
export async function goHome(page) {
  const button = await until(page, (t) => findAll(t, (n) => n.name === "BtnHome" &&
    n.activeInHierarchy)[0], "the home button");
  await tapNode(page, button);
  const end = Date.now() + 3000;
  while (Date.now() < end) {
    if ((await tree(page))?.scene === "Home") return settledHome(page);
    await page.waitForTimeout(100);
  }
  await page.reload();
  await running(page);
  return settledHome(page);
}

export function text(dump, nodePath) {
  const node = find(dump, nodePath);
  return node ? node.text : undefined;
}

// The sliding merge board as text: each tile's number by its cell (tiles are 168 units apart;
// a tile still settling after its slide is counted in the cell it is settling into).
export function mergeBoard(dump) {
  const cell = (v) => Math.round(v / 84);
  return findAll(dump, (n) => n.activeInHierarchy && /^Compound\/Board\/Tiles\/Tile\d+\/Num$/.test(n.path))
    .map((n) => `${cell(n.world[0])},${cell(n.world[1])}=${n.text}`)
    .sort()
    .join(" ");
}

export async function shot(page, name) {
  if (!SHOTS) return;
  await page.locator("#canvas").screenshot({ path: path.join(SHOTS, name + ".png") });
}

export function assertNoConsoleErrors(context) {
  assert.deepEqual(context.consoleErrors, [], "the browser console shows errors");
}

export { tap };
