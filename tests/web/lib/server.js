// A static file server on a free loopback port, as any static host would serve the site: plain
// files with their types, nothing else (no special headers: the build needs none).
import { createReadStream, promises as fs } from "node:fs";
import http from "node:http";
import path from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ogg": "audio/ogg",
  ".wav": "audio/wav",
};

// Serves `root`; `served` counts the requests per path, so a test can tell what came from the
// network. `offline` makes every request fail, as a phone without a connection; `rewrite(file,
// bytes)` may serve other contents, as a newer version of the site would.
export async function serve(root) {
  const state = { served: new Map(), offline: false, rewrite: null };
  const server = http.createServer(async (request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    const url = new URL(request.url, "http://localhost");
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(path.resolve(root))) {
      response.writeHead(403).end();
      return;
    }
    try {
      if ((await fs.stat(file)).isDirectory()) file = path.join(file, "index.html");
      await fs.access(file);
    } catch {
      response.writeHead(404).end("not found");
      return;
    }
    const key = path.relative(root, file);
    state.served.set(key, (state.served.get(key) || 0) + 1);
    response.writeHead(200, {
      "content-type": TYPES[path.extname(file)] || "application/octet-stream",
      "cache-control": "no-cache",
    });
    if (state.rewrite) {
      response.end(state.rewrite(key, await fs.readFile(file)));
      return;
    }
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://localhost:${server.address().port}/`,
    state,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
