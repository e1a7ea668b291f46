// Keeps the row that the terminal's cursor is on in sight, where the window shows only part of
// the page: zoomed to 400 % (a 1280 x 1024 window is then 320 x 256), or a phone in landscape with
// its keyboard up, which covers much of what the page has of the screen. While the terminal has
// the focus, each time it has drawn what it was given (a person typing, or the program writing),
// the page is scrolled, as little as it takes, to bring the cursor's row into the visual
// viewport; so it is when that viewport changes (the keyboard comes up). A view of the terminal
// scrolled back, away from the cursor, is left alone.
"use strict";
(function (vorla) {
  // Room kept beyond the row, in pixels, so that the row is not on the very edge.
  const margin = 4;

  function keepCursorInView(terminal) {
    let planned = false;
    const bring = () => {
      planned = false;
      if (terminal.element === undefined || document.activeElement !== terminal.textarea) return;
      const buffer = terminal.buffer.active;
      const row = buffer.baseY + buffer.cursorY - buffer.viewportY;
      if (row < 0 || row >= terminal.rows) return;
      const screen = terminal.element.querySelector(".xterm-screen").getBoundingClientRect();
      const rowHeight = screen.height / terminal.rows;
      const columnWidth = screen.width / terminal.cols;
      const top = screen.top + row * rowHeight - margin;
      const bottom = screen.top + (row + 1) * rowHeight + margin;
      const left = screen.left + Math.min(buffer.cursorX, terminal.cols - 1) * columnWidth - margin;
      const right = left + columnWidth + 2 * margin;
      // The visual viewport, in the coordinates of the layout viewport that boxes are in.
      const view = window.visualViewport;
      const [viewTop, viewLeft] = view ? [view.offsetTop, view.offsetLeft] : [0, 0];
      const [viewHeight, viewWidth] = view ? [view.height, view.width] :
        [window.innerHeight, window.innerWidth];
      const down = bottom > viewTop + viewHeight ? bottom - (viewTop + viewHeight) :
        Math.min(0, top - viewTop);
      const across = right > viewLeft + viewWidth ? right - (viewLeft + viewWidth) :
        Math.min(0, left - viewLeft);
      if (down !== 0 || across !== 0) window.scrollBy(across, down);
    };
    const plan = () => {
      if (planned) return;
      planned = true;
      requestAnimationFrame(bring);
    };
    terminal.onRender(plan);
    terminal.onCursorMove(plan);
    if (window.visualViewport) window.visualViewport.addEventListener("resize", plan);
    terminal.textarea.addEventListener("focus", plan);
    return () => {
      if (window.visualViewport) window.visualViewport.removeEventListener("resize", plan);
    };
  }

  vorla.keepCursorInView = keepCursorInView;
})((globalThis.vorla = globalThis.vorla || {}));
