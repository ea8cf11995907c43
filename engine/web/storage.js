// Runs inside the program's JS before it starts (linked with --pre-js).
//
// Progress lives in the browser's IndexedDB: the data folder is mounted from it and read back
// before main() starts, and every change under it (a save's rename, a write to the key store) is
// written back once the program's current task has finished, so a save is in the browser's storage
// a moment after it is made. A hidden or closed page writes back what is left.
//
// Module.gameboxStorage.flush() writes back now and returns a promise; the page may hold the start
// back (Module.preRun with addRunDependency) until it knows no other tab of the site plays.
(function () {
  const dataHome = "/data";
  const dataDir = dataHome + "/gamebox";
  let dirty = false;
  let writing = null;
  let timer = null;

  function writeBack() {
    timer = null;
    if (writing) {  // one write at a time: the next one starts when this one ends
      dirty = true;
      return writing;
    }
    dirty = false;
    writing = new Promise((resolve) => {
      FS.syncfs(false, (err) => {
        if (err) console.error("gamebox: saving to the browser's storage failed: " + err);
        writing = null;
        resolve();
        if (dirty) writeBack();
      });
    });
    return writing;
  }

  function changed(path) {
    if (typeof path !== "string" || !path.startsWith(dataDir)) return;
    dirty = true;
    if (!timer) timer = setTimeout(writeBack, 0);
  }

  // The file system's calls that change a file, each told to `changed` after it is done.
  function watchChanges() {
    const pathOf = {
      write: (stream) => stream.path,
      rename: (from, to) => to,
      unlink: (path) => path,
      truncate: (path) => path,
      ftruncate: (fd) => (FS.getStream(fd) || {}).path,
    };
    // (No destructuring here: emscripten's JS optimiser mangles it.)
    for (const name of Object.keys(pathOf)) {
      const path = pathOf[name];
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(FS, arguments);
        changed(path.apply(null, arguments));
        return result;
      };
    }
  }

  Module.preRun = Module.preRun || [];
  if (typeof Module.preRun === "function") Module.preRun = [Module.preRun];
  Module.preRun.push(function () {
    ENV.XDG_DATA_HOME = dataHome;  // the program keeps its data in $XDG_DATA_HOME/gamebox
    FS.mkdirTree(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency("gamebox-storage");
    FS.syncfs(true, (err) => {
      if (err) console.error("gamebox: reading the browser's storage failed: " + err);
      watchChanges();
      removeRunDependency("gamebox-storage");
    });
  });

  Module.gameboxStorage = {
    dataDir: dataDir,
    flush: () => (dirty || timer ? writeBack() : writing || Promise.resolve()),
  };
  const flushNow = () => {
    if (dirty || timer) writeBack();
  };
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) flushNow();
  });
  window.addEventListener("pagehide", flushNow);
})();
