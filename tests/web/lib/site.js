// The built site (build-web/site, or GAMEBOX_WEB_SITE), one server and one browser per test file.
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";

import { launch } from "./browser.js";
import { serve } from "./server.js";

const here = path.dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.GAMEBOX_WEB_SITE || path.resolve(here, "../../../build-web/site");

// Where screenshots go when GAMEBOX_WEB_SHOTS names a folder; none are taken otherwise.
export const SHOTS = process.env.GAMEBOX_WEB_SHOTS || "";

export function useSite() {
  const state = {};
  before(async () => {
    if (!existsSync(path.join(SITE, "index.html"))) {
      throw new Error(`no site in ${SITE}: build it with bash scripts/web.sh --no-serve`);
    }
    state.server = await serve(SITE);
    state.url = state.server.url;
    state.browser = await launch();
  });
  after(async () => {
    await state.browser?.close();
    await state.server?.close();
  });
  return state;
}
