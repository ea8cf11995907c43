// Runs inside the program's JS before it starts (linked with --pre-js).
//
// Browsers keep a page's sound off until the player first touches it: SDL hands its audio context
// to emscripten's autoResumeAudioContext, which resumes it at the first touch, click or key.
// A running context makes the browser ask SDL for every buffer, silence too, so it is suspended
// while the page is hidden and while nothing sounds (engine/web/PageSound.cpp), and resumed when
// neither holds any more.
(function () {
  let asleep = false;
  let suspendedByUs = false;
  const context = () => (Module.SDL2 && Module.SDL2.audioContext) || null;

  function settle() {
    const ctx = context();
    if (!ctx) return;
    const wanted = !document.hidden && !asleep;
    if (!wanted && ctx.state === "running") {
      suspendedByUs = true;
      ctx.suspend();
    } else if (wanted && suspendedByUs) {
      suspendedByUs = false;
      ctx.resume();
    }
  }

  Module.gameboxSoundAsleep = function (value) {
    asleep = value;
    settle();
  };
  document.addEventListener("visibilitychange", settle);
})();

// Each game's sounds are a package of their own, added to the page the first time the program
// asks for one of them (engine/web/PageResources.cpp); its script fetches its data and puts the
// files in place.
(function () {
  const fetched = new Set();
  Module.gameboxFetchSounds = function (game) {
    if (fetched.has(game) || !/^[A-Za-z0-9_]+$/.test(game)) return;
    fetched.add(game);
    const script = document.createElement("script");
    script.src = "sounds-" + game + ".js";
    script.async = true;
    script.onerror = () => console.warn("gamebox: the sounds of " + game + " could not be fetched");
    document.head.appendChild(script);
  };
})();
