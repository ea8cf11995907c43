// Runs inside the program's JS before it starts (linked with --pre-js).
//
// The program draws a frame only when the browser is asked for one (engine/web/PageFrames.cpp).
// Input reaches it through SDL's own listeners, which only queue events: these listeners ask for
// the frame that reads them. A hidden page stops the game's clock and its sound, as a minimised
// window does, at once (no frame runs while the page is hidden).
(function () {
  const wake = () => {
    if (Module._gamebox_wake) Module._gamebox_wake();
  };
  const types = ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart",
                 "touchmove", "touchend", "touchcancel", "mousedown", "mousemove", "mouseup",
                 "wheel", "keydown", "keyup", "resize", "orientationchange", "focus"];
  for (const type of types) window.addEventListener(type, wake, {capture: true, passive: true});
  document.addEventListener("visibilitychange", () => {
    if (Module._gamebox_page_visible) Module._gamebox_page_visible(document.hidden ? 0 : 1);
  });
})();
