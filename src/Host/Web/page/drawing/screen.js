// The canvas that fills the page, pixel for pixel, and its WebGL context.

const CONTEXT_ATTRIBUTES = { alpha: false, antialias: false, depth: false };

function pixelsOf(element) {
    const { width, height } = element.getBoundingClientRect();
    return { x: Math.round(width * devicePixelRatio), y: Math.round(height * devicePixelRatio) };
}

export class Screen {
    canvas;
    /** Its WebGL context, which the game draws with. */
    context;
    /** In the device's pixels: {pixels: {x, y}, notches: {left, top, right, bottom}}. */
    viewport;
    #notches = [...document.querySelectorAll(".notches")];
    #measuredAtRatio = null; // null once the layout has changed

    /** Null without WebGL. */
    static open() {
        const context = document.getElementById("screen").getContext("webgl", CONTEXT_ATTRIBUTES);
        return context && new Screen(context);
    }

    constructor(context) {
        this.context = context;
        this.canvas = context.canvas;
        // Otherwise the browser never gives the context back.
        this.canvas.addEventListener("webglcontextlost", (event) => event.preventDefault());
        // Not the window's resize event, which a phone sends before it has finished turning.
        const observer = new ResizeObserver(() => (this.#measuredAtRatio = null));
        for (const element of [this.canvas, ...this.#notches]) observer.observe(element);
        this.fit();
    }

    get isLost() {
        return this.context.isContextLost();
    }

    onContextChange(listener) {
        for (const type of ["webglcontextlost", "webglcontextrestored"]) this.canvas.addEventListener(type, listener);
    }

    /** Says whether there is a new viewport. That clears the canvas, so call it just before drawing. */
    fit() {
        if (this.#measuredAtRatio === devicePixelRatio) return false;
        this.#measuredAtRatio = devicePixelRatio;
        const [pixels, before, after] = [this.canvas, ...this.#notches].map(pixelsOf);
        this.viewport = { pixels, notches: { left: before.x, top: before.y, right: after.x, bottom: after.y } };
        this.canvas.width = pixels.x;
        this.canvas.height = pixels.y;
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
}
