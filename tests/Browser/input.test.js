// What the page passes on of the mouse and the keys, without a browser: the canvas, the page and the game stand in.

import assert from "node:assert/strict";
import { beforeEach, test } from "node:test";
import { forwardKeys, forwardPointers } from "../../src/Host/Web/page/input/events.js";

let frames;
let heard;
let page;

/** The game, which notes what it is told. */
const game = new Proxy({}, { get: (_, name) => (...args) => heard.push([name, ...args]) });

function runFrame() {
    const due = frames;
    frames = [];
    for (const callback of due) callback();
}

function send(target, type, fields) {
    target.dispatchEvent(Object.assign(new Event(type), fields));
}

beforeEach(() => {
    frames = [];
    heard = [];
    page = new EventTarget();
    globalThis.addEventListener = page.addEventListener.bind(page);
    globalThis.requestAnimationFrame = (callback) => frames.push(callback);
    globalThis.document = { hasFocus: () => true };
});

test("a mouse button other than the left counts in every frame while it is held", () => {
    const canvas = Object.assign(new EventTarget(), { setPointerCapture() {} });
    forwardPointers(game, { canvas, positionOf: () => [0, 0] }, () => {});
    const presences = () => heard.filter(([name]) => name === "presence").length;

    send(canvas, "pointerdown", { pointerType: "mouse", pointerId: 1, button: 2, buttons: 2 });
    for (let frame = 0; frame < 3; ++frame) runFrame();
    assert.equal(presences(), 4);

    send(canvas, "pointerup", { pointerType: "mouse", pointerId: 1, button: 2, buttons: 0 });
    for (let frame = 0; frame < 3; ++frame) runFrame();
    assert.equal(presences(), 4);
});

test("a key goes down once however long it is held", () => {
    forwardKeys(game);
    for (const repeat of [false, true, true]) send(page, "keydown", { key: "Escape", repeat });
    send(page, "keydown", { key: "a", repeat: false });
    assert.deepEqual(heard, [
        ["key", true],
        ["key", false],
    ]);
});
