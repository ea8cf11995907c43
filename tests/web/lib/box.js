// The box in a page, seen through its own node tree (window.GameBox.tree(), the JSON that
// --dump-tree writes) and touched where its nodes are, with real touch events.
import assert from "node:assert/strict";

const DESIGN = { width: 750, height: 1334 };

export async function openBox(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await running(page);
  return page;
}

// Until the program runs; the page may reload itself on the way (a new version taking over).
export async function running(page, timeout = 60000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try {
      if (await page.evaluate(() => Boolean(window.GameBox && window.GameBox.ready))) return;
    } catch {
      // the page navigated while asked
    }
    await page.waitForTimeout(100);
  }
  assert.fail(`the program did not start in ${timeout} ms`);
}

export async function tree(page) {
  return page.evaluate(() => window.GameBox.tree());
}

// Every dumped node with its place on the design canvas: positions are relative to the parent,
// scaled by the parent's scale. Below a camera (the block puzzle's board) they are world units
// around the camera's position, orthographicSize of them from the centre to the top edge.
export function nodes(dump) {
  const out = [];
  const walk = (node, parent, root) => {
    const [px, py] = node.position;
    let world;
    let camera = parent.camera;
    if (camera) {
      const wx = parent.local[0] + parent.scale[0] * px;
      const wy = parent.local[1] + parent.scale[1] * py;
      world = { local: [wx, wy], design: [(wx - camera.x) * camera.units, (wy - camera.y) * camera.units] };
    } else {
      const d = [parent.design[0] + parent.scale[0] * px, parent.design[1] + parent.scale[1] * py];
      world = { local: d, design: d };
    }
    let scale = [parent.scale[0] * node.scale[0], parent.scale[1] * node.scale[1]];
    if (node.orthographicSize) {
      camera = { x: px, y: py, units: DESIGN.height / 2 / node.orthographicSize };
      world.local = [0, 0];
      scale = [1, 1];
    }
    out.push({ ...node, root, world: world.design });
    for (const child of node.children || []) {
      walk(child, { design: world.design, local: world.local, scale, camera }, root);
    }
  };
  (dump.roots || []).forEach((r, i) => walk(r, { design: [0, 0], local: [0, 0], scale: [1, 1] }, i));
  return out;
}

export function find(dump, test) {
  return nodes(dump).find((n) => (typeof test === "string" ? n.path === test : test(n)));
}

export function findAll(dump, test) {
  return nodes(dump).filter(test);
}

// Waits until `test(dump)` gives something truthy, and returns it.
export async function until(page, test, what, timeout = 15000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await tree(page);
    const found = last && test(last);
    if (found) return found;
    await page.waitForTimeout(100);
  }
  assert.fail(`${what}: not seen in ${timeout} ms (screen ${last && last.scene})`);
}

// Page coordinates (CSS pixels) of a point of the design canvas (origin centre, y up).
export async function toPage(page, [x, y]) {
  const box = await page.locator("#canvas").boundingBox();
  return {
    x: box.x + ((x + DESIGN.width / 2) / DESIGN.width) * box.width,
    y: box.y + ((DESIGN.height / 2 - y) / DESIGN.height) * box.height,
  };
}

async function touchSession(page) {
  if (!page.touchSession) page.touchSession = await page.context().newCDPSession(page);
  return page.touchSession;
}

async function touch(page, type, point) {
  const session = await touchSession(page);
  await session.send("Input.dispatchTouchEvent", {
    type,
    touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
  });
}

// A finger down, held for `holdMs`, and up, on a design point.
export async function tap(page, design, holdMs = 60) {
  const point = await toPage(page, design);
  await touch(page, "touchStart", point);
  await page.waitForTimeout(holdMs);
  await touch(page, "touchEnd", point);
}

export async function tapNode(page, node) {
  assert.ok(node, "no node to tap");
  await tap(page, node.world);
}

// A finger drawn from one design point to another in `steps` moves over `ms`.
export async function swipe(page, from, to, { steps = 8, ms = 200, holdMs = 0 } = {}) {
  const a = await toPage(page, from);
  const b = await toPage(page, to);
  await touch(page, "touchStart", a);
  if (holdMs) await page.waitForTimeout(holdMs);
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    await touch(page, "touchMove", { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t });
    await page.waitForTimeout(ms / steps);
  }
  await touch(page, "touchEnd", b);
}

// The canvas as the screen shows it: a PNG of the page's element.
export async function canvasShot(page, file) {
  return page.locator("#canvas").screenshot({ path: file });
}

// How many colours the screen shows on the canvas (a blank canvas shows one), counted on the
// composited screen, as the player sees it.
export async function coloursOnScreen(page) {
  const png = await page.locator("#canvas").screenshot();
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const probe = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = probe.getContext("2d");
    g.drawImage(bitmap, 0, 0);
    const data = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) {
      colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
    return colours.size;
  }, png.toString("base64"));
}

// The node at `path` once it is on screen and has stopped moving (panels slide and grow in).
export async function steadyNode(page, path, what = path, timeout = 15000) {
  let last = "";
  return until(page, (t) => {
    const node = find(t, path);
    if (!node || !node.activeInHierarchy) return false;
    const place = [...node.world, ...node.scale].map((v) => v.toFixed(1)).join();
    const steady = place === last;
    last = place;
    return steady && node;
  }, what, timeout);
}

export async function tapPath(page, path, what) {
  await tapNode(page, await steadyNode(page, path, what));
}
