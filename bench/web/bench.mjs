// The web build in a phone's profile (headless Chromium, local server, fresh profile): how much it
// downloads, how soon it draws, how much memory and CPU it takes. Prints figures; decides nothing.
//
//   node bench/web/bench.mjs [SITE_DIR]     (bash bench/web/run.sh builds nothing, runs this)
//
// Times are from the start of the navigation. "First frame" is the first frame the program draws
// that is not one flat colour; "home settled" is the last frame before the page stops asking for
// frames. CPU is the main thread's busy time per second of wall time.
import { promises as fs } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { launch, phone } from "../../tests/web/lib/browser.js";
import { openBox, swipe, until } from "../../tests/web/lib/box.js";
import { CARDS, goHome, mergeBoard, openCard, settledHome } from "../../tests/web/lib/flows.js";
import { serve } from "../../tests/web/lib/server.js";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, "../../build-web/site"));

// Watches the program's frames from the page's start: the time of every animation frame, and the
// first one after which the canvas shows more than one colour.
function frameWatch() {
  const watch = { frames: [], firstDrawn: null };
  window.frameWatch = watch;
  let gl = null;
  let g2d = null;
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    if (this.id === "canvas") {
      if (/webgl/.test(type)) gl = context;
      if (type === "2d") g2d = context;
    }
    return context;
  };
  const sample = () => {
    const canvas = document.getElementById("canvas");
    if (!canvas || !(gl || g2d)) return false;
    const seen = new Set();
    for (let i = 1; i < 8; i++) {
      for (let j = 1; j < 8; j++) {
        const x = Math.floor((canvas.width * i) / 8);
        const y = Math.floor((canvas.height * j) / 8);
        let px;
        if (gl) {
          px = new Uint8Array(4);
          gl.readPixels(x, y, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, px);
        } else {
          px = g2d.getImageData(x, y, 1, 1).data;
        }
        seen.add(px.join());
      }
    }
    return seen.size > 2;
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    callback(time);
    const now = performance.now();
    watch.frames.push(now);
    if (watch.firstDrawn === null && sample()) watch.firstDrawn = now;
  });
}

async function cpuSeconds(session) {
  const { metrics } = await session.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}

async function busyPerSecond(page, session, seconds, during = async () => {}) {
  const frames0 = await page.evaluate(() => window.frameWatch.frames.length);
  const cpu0 = await cpuSeconds(session);
  const t0 = Date.now();
  await during();
  const left = seconds * 1000 - (Date.now() - t0);
  if (left > 0) await page.waitForTimeout(left);
  const wall = (Date.now() - t0) / 1000;
  const cpu = (await cpuSeconds(session)) - cpu0;
  const frames = (await page.evaluate(() => window.frameWatch.frames.length)) - frames0;
  return { cpu: cpu / wall, fps: frames / wall };
}

// Seconds from navigation to the first drawn frame, and to the last frame before a second without.
async function startTimes(page) {
  await settledHome(page);
  await page.waitForFunction(() => {
    const f = window.frameWatch.frames;
    return f.length && performance.now() - f[f.length - 1] > 1000;
  }, null, { timeout: 30000, polling: 100 });
  return page.evaluate(() => {
    const { frames, firstDrawn } = window.frameWatch;
    let settled = frames[0];
    for (let i = 1; i < frames.length && frames[i] - frames[i - 1] < 1000; i++) settled = frames[i];
    return { first: firstDrawn / 1000, settled: settled / 1000 };
  });
}

async function gzipped(file) {
  return gzipSync(await fs.readFile(path.join(site, file)), { level: 9 }).length;
}

const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";
const rows = [];
const row = (name, value, goal = "") => rows.push([name, value, goal]);

const server = await serve(site);
const browser = await launch();
try {
  const context = await phone(browser);
  await context.addInitScript(frameWatch);

  // An empty cache: everything from the network.
  let page = await openBox(context, server.url + "?lang=en_US");
  const cold = await startTimes(page);
  const homeFiles = [...server.state.served.keys()];
  let homeBytes = 0;
  for (const file of homeFiles) homeBytes += await gzipped(file);
  row("home: files fetched", homeFiles.length);
  row("home: gzip payload", mb(homeBytes), "<= 5 MB");
  for (const file of ["gamebox.wasm", "gamebox.data", "gamebox.js"]) {
    if (homeFiles.includes(file)) row(`  ${file} (gzip)`, mb(await gzipped(file)));
  }
  row("first frame, empty cache", cold.first.toFixed(2) + " s", "<= 1.5 s");
  row("home settled, empty cache", cold.settled.toFixed(2) + " s");

  const session = await context.newCDPSession(page);
  await session.send("Performance.enable");
  const memory = await page.evaluate(() => ({
    heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: window.Module && window.Module.HEAPU8 ? window.Module.HEAPU8.length : 0,
  }));
  const { metrics } = await session.send("Performance.getMetrics");
  const jsHeap = metrics.find((m) => m.name === "JSHeapUsedSize").value;
  row("memory: wasm heap", mb(memory.wasm));
  row("memory: JS heap used", mb(jsHeap));

  await page.waitForTimeout(1000);
  const idle = await busyPerSecond(page, session, 5);
  row("home idle: CPU", (idle.cpu * 1000).toFixed(1) + " ms/s", "0");
  row("home idle: frames", idle.fps.toFixed(1) + " /s", "0");

  // Each game's opening: what it fetches beyond the home.
  for (const card of CARDS) {
    const before = new Map(server.state.served);
    await openCard(page, card);
    await page.waitForTimeout(1500);
    const fetched = [...server.state.served.keys()].filter((f) => !before.has(f));
    let bytes = 0;
    for (const file of fetched) bytes += await gzipped(file);
    row(`open ${card.scene}: fetched`, `${fetched.length} files, ${mb(bytes)}`);
    await goHome(page);
  }

  // A sliding-merge move: the swipe and its animation.
  await openCard(page, CARDS[3]);
  await until(page, (t) => mergeBoard(t), "the board");
  await page.waitForTimeout(1500);
  const moving = await busyPerSecond(page, session, 1, async () => {
    await swipe(page, [-250, -40], [250, -40], { steps: 4, ms: 80 });
  });
  row("sliding-merge move: CPU", (moving.cpu * 1000).toFixed(1) + " ms/s");
  row("sliding-merge move: frames", moving.fps.toFixed(1) + " /s");
  await page.close();

  // The second visit: the service worker's cache.
  const network = server.state.served.size;
  server.state.served.clear();
  page = await openBox(context, server.url + "?lang=en_US");
  const warm = await startTimes(page);
  row("first frame, service worker's cache", warm.first.toFixed(2) + " s", "<= 0.5 s");
  row("home settled, service worker's cache", warm.settled.toFixed(2) + " s");
  row("second visit: files from the network", server.state.served.size + ` (first: ${network})`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}

const width = Math.max(...rows.map((r) => r[0].length));
console.log(`web benchmark: ${site}, phone profile 390x844 @3, headless Chromium`);
for (const [name, value, goal] of rows) {
  console.log(`  ${name.padEnd(width)}  ${String(value).padStart(22)}  ${goal ? "goal " + goal : ""}`);
}
