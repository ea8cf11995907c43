// Runs inside the program's JS before it starts (linked with --pre-js).
//
// Browsers keep a page's sound off until the player first touches it: SDL hands its audio context
// to emscripten's autoResumeAudioContext, which resumes it at the first touch, click or key. A
// hidden page suspends a running context, so nothing is computed for a page nobody hears, and
// showing the page again resumes it.
(function () {
  let suspendedByUs = false;
  document.addEventListener("visibilitychange", () => {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (!ctx) return;
    if (document.hidden && ctx.state === "running") {
      suspendedByUs = true;
      ctx.suspend();
    } else if (!document.hidden && suspendedByUs) {
      suspendedByUs = false;
      ctx.resume();
    }
  });
})();
