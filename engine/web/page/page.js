// The page around the program: it fits the canvas to the screen, keeps the browser's own touch
// gestures away from the game, lets one tab play at a time, keeps the installed copy up to date,
// and carries the host app's answers to the program. (Sound and storage are the program's own
// scripts, engine/web/sound.js and storage.js.)
"use strict";

(function () {
  const DESIGN_WIDTH = 750;
  const DESIGN_HEIGHT = 1334;
  const PROGRAM = "gamebox.js";
  const PLAY_LOCK = "gamebox-player";
  // assemble.sh puts the page's own texts here (texts.json: one row per text, one column per
  // language), so that they show even when nothing else could be loaded.
  const TEXTS = /*PAGE_TEXTS*/ null;

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById("canvas");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const noticeText = document.getElementById("notice-text");

  // ---- texts ------------------------------------------------------------------------------------

  // The box's language codes from a locale ("ja-JP" -> "JP"), as the program chooses its first one.
  function languageOf(locale) {
    const tags = String(locale || "").toLowerCase().split(/[-_.@]/);
    if (tags[0] === "zh") {
      if (tags.includes("hant") || tags.some((t) => t === "tw" || t === "hk" || t === "mo")) return "TW";
      return "CN";
    }
    const own = { fr: "FR", de: "DE", el: "EL", it: "IT", ja: "JP", ko: "KO", ru: "RU", es: "ES",
                  th: "TH", tr: "TR", vi: "VI" };
    return own[tags[0]] || "EN";
  }

  const language = languageOf(params.get("lang") || navigator.language);

  function text(key) {
    const row = (TEXTS || []).find((r) => r.StringKey === key);
    return row ? row[language] || row.EN : key;
  }

  function say(key) {
    noticeText.textContent = key ? text(key) : "";
    notice.hidden = !key;
  }

  // ---- the canvas on the screen -----------------------------------------------------------------

  // The largest 750:1334 rectangle inside the stage (the safe area), in whole CSS pixels: the
  // program's window takes the canvas's style size in whole pixels and makes its drawing buffer
  // that size times the pixel ratio, so the canvas keeps one buffer pixel per screen pixel.
  // Registered before the program's own resize listener, so it reads the new size.
  function fitCanvas() {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    const w = Math.max(1, Math.floor(Math.min(width, (height * DESIGN_WIDTH) / DESIGN_HEIGHT)));
    const h = Math.max(1, Math.min(height, Math.round((w * DESIGN_HEIGHT) / DESIGN_WIDTH)));
    canvas.style.width = w + "px";
    canvas.style.height = h + "px";
  }

  fitCanvas();
  window.addEventListener("resize", fitCanvas);
  window.addEventListener("orientationchange", () => {
    fitCanvas();
    // Some browsers report the new size only after the turn; the program listens to "resize".
    setTimeout(() => window.dispatchEvent(new Event("resize")), 250);
  });

  // ---- the browser's own gestures ---------------------------------------------------------------

  // touch-action and user-select in page.css stop most of them; these are the ones some browsers
  // still do (iOS pinch, long-press menus, double-tap zoom, pull-to-refresh on older engines).
  const stop = (e) => e.preventDefault();
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "gesturechange",
                      "dblclick"]) {
    document.addEventListener(type, stop, { passive: false });
  }
  document.addEventListener("touchmove", stop, { passive: false });
  document.addEventListener("touchstart", (e) => {
    if (e.touches.length > 1) e.preventDefault();
  }, { passive: false });

  // ---- the host app -----------------------------------------------------------------------------

  // window.GameBoxHost, when a host app put one on the page, receives the program's calls
  // (engine/web/HostObject.cpp). Its answers come back through window.GameBox; the program reads
  // each one (a method name and text arguments) and drops what is not a valid answer.
  const pendingAnswers = [];
  let programReady = false;

  function deliverAnswer(method, args) {
    let json;
    try {
      json = JSON.stringify([method].concat(args));
    } catch (e) {
      json = "null";  // not representable: the program logs and drops it
    }
    if (!programReady) {
      pendingAnswers.push(json);
      return;
    }
    hand(json);
  }

  function hand(json) {
    const Module = window.Module;
    Module.ccall("gamebox_host_answer", null, ["string"], [json]);
    Module._gamebox_wake();  // the program reads it in a frame, and may be idle
  }

  function answer(method) {
    return function () {
      deliverAnswer(method, Array.prototype.slice.call(arguments));
    };
  }

  const gameBox = window.GameBox || {};
  Object.assign(gameBox, {
    CallReward: answer("CallReward"),
    CallFail: answer("CallFail"),
    CallInsertFall: answer("CallInsertFall"),
    LoginSuccess: answer("LoginSuccess"),
    PurchaseCallBack: answer("PurchaseCallBack"),
    Callback: answer("Callback"),
    // Any answer by name: GameBox.answer("PurchaseCallBack", "0", "Coin_2000").
    answer(method, ...args) {
      deliverAnswer(method, args);
    },
    // For scripted checks: the node tree as --dump-tree writes it (null before the program runs),
    // and the canvas as PNG bytes, as --screenshot writes it.
    tree() {
      if (!programReady) return null;
      return JSON.parse(window.Module.ccall("gamebox_tree_json", "string", [], []));
    },
    screenshot() {
      if (!programReady) return null;
      const Module = window.Module;
      const file = "/tmp/gamebox-screenshot.png";
      if (!Module.ccall("gamebox_screenshot", "number", ["string"], [file])) return null;
      const png = Module.FS.readFile(file);
      Module.FS.unlink(file);
      return png;
    },
  });
  // Whether the program runs and takes answers (they wait in the page until then).
  Object.defineProperty(gameBox, "ready", { get: () => programReady, configurable: true });
  window.GameBox = gameBox;

  function hasHostObject() {
    return typeof window.GameBoxHost === "object" && window.GameBoxHost !== null;
  }

  // ---- the program's command line ---------------------------------------------------------------

  // A few flags may come with the address (?lang=ja_JP&scene=Compound&seed=7), and any flag as
  // ?arg=--quit-after&arg=5 for scripted runs. The host is the page's object when there is one,
  // else the stand-in host.
  function programArguments() {
    const args = params.getAll("arg");
    for (const name of ["lang", "channel", "scene", "seed", "host"]) {
      const value = params.get(name);
      if (value) args.push("--" + name, value);
    }
    if (params.has("offline")) args.push("--offline");
    if (!params.get("host") && hasHostObject()) args.push("--host", "page");
    return args;
  }

  // ---- one tab plays ----------------------------------------------------------------------------

  // Two tabs of the box would each keep their own copy of the purse and write it over the other's.
  // The tab that holds the lock plays; another says so and starts by itself once the lock is free
  // (the first tab closed). Browsers release a closed or crashed tab's locks.
  function whenAloneInTheBrowser(start) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request(PLAY_LOCK, { ifAvailable: true }, (lock) => {
        if (lock) return holdWhile(start);
        say("PageOtherTab");
        return navigator.locks.request(PLAY_LOCK, () => holdWhile(start));
      });
      return;
    }
    whenAloneByHeartbeat(start);
  }

  // The lock is held as long as the promise is pending: for the page's life.
  function holdWhile(start) {
    start();
    return new Promise(() => {});
  }

  // Without the lock interface (older browsers, pages not served securely): the playing tab
  // writes a heartbeat into local storage; a tab that finds a fresh one from another waits.
  function whenAloneByHeartbeat(start) {
    const key = PLAY_LOCK + "-heartbeat";
    const me = Math.random().toString(36).slice(2);
    const fresh = (beat) => beat && beat.id !== me && Date.now() - beat.time < 3000;
    const read = () => {
      try {
        return JSON.parse(localStorage.getItem(key));
      } catch (e) {
        return null;
      }
    };
    const beat = () => {
      try {
        localStorage.setItem(key, JSON.stringify({ id: me, time: Date.now() }));
      } catch (e) { /* storage refused: nothing to coordinate with */ }
    };
    const tryStart = () => {
      if (fresh(read())) {
        say("PageOtherTab");
        setTimeout(tryStart, 1000);
        return;
      }
      beat();
      setInterval(beat, 1000);
      window.addEventListener("pagehide", () => {
        if (!fresh(read())) localStorage.removeItem(key);
      });
      start();
    };
    tryStart();
  }

  // ---- updates ----------------------------------------------------------------------------------

  // sw.js keeps the page's files for playing offline. The browser looks for a new version of it
  // at every visit and, when there is one, fetches it into a cache of its own in the background;
  // the next visit finds it waiting and takes it before the program starts. The player's data
  // lives in the browser's database, not in the worker's cache, and stays.
  async function settleServiceWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext || params.has("no-sw")) return;
    const workers = navigator.serviceWorker;
    const registration = await workers.getRegistration().catch(() => undefined);
    workers.register("sw.js", { updateViaCache: "none" }).catch((e) => {
      console.warn("service worker not registered", e);
    });
    const next = registration && workers.controller && registration.waiting;
    if (!next) return;
    say("PageUpdating");
    const takenOver = new Promise((resolve) =>
      workers.addEventListener("controllerchange", resolve, { once: true }));
    next.postMessage("take-over");
    await within(5000, takenOver);
    location.reload();
    await new Promise(() => {});
  }

  function within(ms, promise) {
    return Promise.race([promise, new Promise((resolve) => setTimeout(resolve, ms))]);
  }

  // ---- the program ------------------------------------------------------------------------------

  function startProgram() {
    if (typeof WebAssembly !== "object") return say("PageNoWebAssembly");
    say("PageLoading");
    const Module = window.Module || {};
    Object.assign(Module, {
      canvas,
      arguments: programArguments(),
      preRun: Module.preRun || [],
      // The program's log: information and its own error lines. They are the program's records,
      // not failures of the page, so none of them is a console error.
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onRuntimeInitialized() {
        programReady = true;
        for (const json of pendingAnswers.splice(0)) hand(json);
        say("");
      },
      onAbort(what) {
        console.error("the program stopped:", what);
        say("PageLoadFailed");
      },
    });
    window.Module = Module;
    const script = document.createElement("script");
    script.src = PROGRAM;
    script.async = true;
    script.onerror = () => say("PageLoadFailed");
    document.body.appendChild(script);
  }

  // The tab that plays is the one that takes a new version, so no running program has its files
  // changed under it.
  whenAloneInTheBrowser(() => {
    settleServiceWorker()
      .catch((e) => console.warn("update check failed", e))
      .then(startProgram);
  });
})();
