// Passes fingers, the mouse and keys on to the game, and keeps the browser from acting on them.

/** `stepNow` has the game deal with what it has been given. */
export function forwardPointers(game, screen, stepNow) {
    const on = (type, listener) => screen.canvas.addEventListener(type, listener, { passive: false });
    const pressed = new Set();
    const otherButtons = followOtherButtons(game);
    for (const type of ["pointerdown", "pointermove", "pointerup"]) on(type, otherButtons);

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

/**
 * A mouse button other than the left shows only that the player is there, but in every frame while it is held, as it
 * does on the desktop. The buttons are read from each event of the mouse, since pressing one while another is down
 * moves the pointer rather than pressing it. Returns the listener for those events.
 */
function followOtherButtons(game) {
    const LEFT = 1;
    let held = false;
    const eachFrame = () => {
        if (!held) return;
        game.presence();
        requestAnimationFrame(eachFrame);
    };
    const release = () => (held = false);
    addEventListener("pointerup", release); // wherever on the page it is let go
    addEventListener("blur", release);
    return (event) => {
        const wasHeld = held;
        held = event.pointerType === "mouse" && (event.buttons & ~LEFT) !== 0;
        if (held && !wasHeld) requestAnimationFrame(eachFrame);
    };
}

/** A key that is held repeats itself, but it went down only once, and only that is the player's doing. */
export function forwardKeys(game) {
    addEventListener("keydown", (event) => {
        if (!event.repeat) game.key(event.key === "Escape");
    });
}
