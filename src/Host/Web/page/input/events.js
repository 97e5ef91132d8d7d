// Passes fingers, the mouse and keys on to the game, and keeps the browser from acting on them.

/** `stepNow` has the game deal with what it has been given. */
export function forwardPointers(game, screen, stepNow) {
    const on = (type, listener) => screen.canvas.addEventListener(type, listener, { passive: false });
    const pressed = new Set();

    on("pointerdown", (event) => {
        if (event.button !== 0) return game.presence();
        pressed.add(event.pointerId);
        screen.canvas.setPointerCapture(event.pointerId);
        game.pointerDown(event.pointerId, screen.positionOf(event));
    });
    on("pointermove", (event) => {
        if (pressed.has(event.pointerId)) game.pointerMove(event.pointerId, screen.positionOf(event));
        else game.presence();
    });
    on("pointerup", (event) => {
        if (pressed.delete(event.pointerId)) game.pointerUp(event.pointerId, screen.positionOf(event));
    });
    on("pointercancel", (event) => {
        if (pressed.delete(event.pointerId)) game.pointerCancel(event.pointerId, screen.positionOf(event));
    });
    on("wheel", () => game.presence());

    // A phone opens its keyboard only from inside this event, so a tap cannot wait for the next frame.
    on("touchend", stepNow);

    // These would zoom, bring up a magnifier, or take the focus from the text being entered. The page itself refuses
    // the menu of a long press, over the canvas as anywhere else.
    for (const type of ["touchstart", "touchend", "mousedown"]) {
        on(type, (event) => event.cancelable && event.preventDefault());
    }
    // Without its mousedown, a page inside a frame would never get the keys.
    on("pointerdown", () => document.hasFocus() || focus());
}

export function forwardKeys(game) {
    addEventListener("keydown", (event) => {
        if (event.repeat) game.presence();
        else game.key(event.key === "Escape");
    });
}
