// Scrolling the terminal with a finger, which xterm.js leaves to the wheel and the keys: a
// finger moved up or down over the terminal moves its text with it, row by row, and a swipe
// goes on a little after the finger has left, slowing down. A tap is left to the terminal, which
// takes it as a click (and an on-screen keyboard comes up).
"use strict";
(function (vorla) {
  // A swipe faster than this, in pixels a millisecond, goes on after the finger has left, at
  // most at the second speed, falling by the third figure each frame.
  const flingSpeed = 0.3;
  const mostFlingSpeed = 3;
  const flingSlowing = 0.95;

  function scrollByTouch(terminal) {
    const element = terminal.element;
    let finger = null;
    let fling = 0;
    let pixels = 0;

    const rowHeight = () => element.querySelector(".xterm-screen").clientHeight / terminal.rows;
    // Moves the text down by distance pixels (up when negative), keeping what is short of a row.
    const move = (distance) => {
      pixels += distance;
      const rows = Math.trunc(pixels / rowHeight());
      if (rows === 0) return;
      pixels -= rows * rowHeight();
      terminal.scrollLines(-rows);
    };

    element.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "touch" || finger !== null) return;
      cancelAnimationFrame(fling);
      finger = { id: event.pointerId, y: event.clientY, time: event.timeStamp, speed: 0 };
      pixels = 0;
    });
    element.addEventListener("pointermove", (event) => {
      if (finger === null || event.pointerId !== finger.id) return;
      const distance = event.clientY - finger.y;
      const time = Math.max(1, event.timeStamp - finger.time);
      finger.speed = distance / time;
      finger.y = event.clientY;
      finger.time = event.timeStamp;
      if (distance === 0) return;
      // Once the finger moves, it is a swipe: the terminal keeps it, not a tap.
      if (!element.hasPointerCapture(event.pointerId)) element.setPointerCapture(event.pointerId);
      move(distance);
    });
    const lifted = (event) => {
      if (finger === null || event.pointerId !== finger.id) return;
      let speed = Math.sign(finger.speed) * Math.min(Math.abs(finger.speed), mostFlingSpeed);
      const rest = event.clientY - finger.y;
      finger = null;
      if (event.type !== "pointerup") return;
      move(rest);
      if (Math.abs(speed) < flingSpeed) return;
      let last = performance.now();
      const step = (now) => {
        move(speed * (now - last));
        last = now;
        speed *= flingSlowing;
        if (Math.abs(speed) >= flingSpeed / 4) fling = requestAnimationFrame(step);
      };
      fling = requestAnimationFrame(step);
    };
    element.addEventListener("pointerup", lifted);
    element.addEventListener("pointercancel", lifted);
  }

  vorla.scrollByTouch = scrollByTouch;
})((globalThis.vorla = globalThis.vorla || {}));
