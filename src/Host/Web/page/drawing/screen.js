// The canvas that fills the page, pixel for pixel, and its WebGL context.

const CONTEXT_ATTRIBUTES = { alpha: false, antialias: false, depth: false };

export class Screen {
    canvas;
    /** In the device's pixels: {pixels: {x, y}, notches: {left, top, right, bottom}}. */
    viewport;
    #context;
    #safeArea = document.getElementById("safe-area");

    /** Null without WebGL. */
    static open() {
        const context = document.getElementById("screen").getContext("webgl", CONTEXT_ATTRIBUTES);
        return context && new Screen(context);
    }

    constructor(context) {
        this.#context = context;
        this.canvas = context.canvas;
        // Otherwise the browser never gives the context back.
        this.canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());
        this.fit();
    }

    get isLost() {
        return this.#context.isContextLost();
    }

    onContextChange(listener) {
        for (const type of ["webglcontextlost", "webglcontextrestored"]) this.canvas.addEventListener(type, listener);
    }

    /**
     * Says whether the viewport has changed. It is asked in every frame, because phones report a rotation before the
     * page has its new size, and a notch that changes sides not at all.
     */
    fit() {
        const viewport = this.#measure();
        if (JSON.stringify(viewport) === JSON.stringify(this.viewport)) return false;
        this.viewport = viewport;
        this.canvas.width = viewport.pixels.x;
        this.canvas.height = viewport.pixels.y;
        return true;
    }

    /** Where a pointer event is, in the device's pixels. */
    positionOf({ clientX, clientY }) {
        return { x: clientX * devicePixelRatio, y: clientY * devicePixelRatio };
    }

    /** Lays an element over a rectangle that is given in the device's pixels. */
    place(element, corner, size) {
        const lengths = { left: corner.x, top: corner.y, width: size.x, height: size.y };
        for (const [name, pixels] of Object.entries(lengths)) element.style[name] = `${pixels / devicePixelRatio}px`;
    }

    #measure() {
        const whole = this.canvas.getBoundingClientRect();
        const safe = this.#safeArea.getBoundingClientRect();
        const pixels = (length) => Math.round(Math.abs(length) * devicePixelRatio);
        const notch = (side) => pixels(safe[side] - whole[side]);
        return {
            pixels: { x: pixels(whole.width), y: pixels(whole.height) },
            notches: { left: notch("left"), top: notch("top"), right: notch("right"), bottom: notch("bottom") },
        };
    }
}
