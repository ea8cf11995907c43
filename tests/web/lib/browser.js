// Debian's Chromium, headless, driven by playwright-core, with a phone's profile.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { chromium } from "playwright-core";

export const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/156.0.0.0 Mobile Safari/537.36",
};

// GAMEBOX_CHROMIUM, else the first chromium (or chromium-browser) on the PATH.
export function findChromium() {
  const chosen = process.env.GAMEBOX_CHROMIUM;
  if (chosen) {
    if (!existsSync(chosen)) throw new Error(`GAMEBOX_CHROMIUM=${chosen} does not exist`);
    return chosen;
  }
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH: install Debian's chromium or set GAMEBOX_CHROMIUM");
}

// A fresh browser with an empty profile. The sandbox stays on unless we run as root, where
// Chromium refuses to start with it.
export async function launch() {
  const isRoot = process.getuid?.() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !isRoot,
    args: [
      "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required",
    ],
  });
}

// A phone's browser profile: its own storage (one per context) and the console watched.
export async function phone(browser, options = {}) {
  const context = await browser.newContext({ ...PHONE, ...options });
  context.consoleErrors = [];
  context.on("page", (page) => watch(context, page));
  return context;
}

function watch(context, page) {
  page.on("console", (message) => {
    if (message.type() === "error") context.consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => context.consoleErrors.push(String(error)));
}
