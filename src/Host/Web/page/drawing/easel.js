// The 2D canvases on which art and text are painted on their way to the game's texture.
//
// Painting is the page's own work, and a picture can take a slow phone more than a frame's share of the thread.
// So a picture is painted between frames, and handed over when it is next asked for. A frame has painted at once only
// what fits in the time that it has left, or whatever it waits for when it is the first of a new screen.
//
// A canvas that the graphics card draws can hand what it holds straight to the texture, for a small part of what
// reading it back would cost the page's thread. So pictures stay where they were painted, but for those whose gutter
// repeats their edges: those are painted on a canvas that is kept in memory, read back, and finished by the game.

import { betweenFramesOnce, hasTimeFor } from "../idle.js";

/** The transparent pixels round a picture that stays on its canvas. */
const GUTTER = 1;
/** Pictures that may wait to be painted or handed over at once. Each that stays on a canvas holds that canvas. */
const MOST_WAITING = 16;
/** One that is not asked for within this is given up; the game asks again for one that it still wants. */
const FORGOTTEN_AFTER_MILLISECONDS = 1000;
/** A page that never has a long enough moment to spare still gets its pictures, this much later. */
const LONGEST_WAIT_MILLISECONDS = 100;
/** Until it has painted something, a page is taken to be a slow phone. */
const FIRST_GUESS_MILLISECONDS_PER_PICTURE = 2;
const FIRST_GUESS_MILLISECONDS_PER_PIXEL = 4e-5;
/** What shrinking a canvas may take a slow phone. */
const SHRINKING_MILLISECONDS = 1;

const workshop = document.getElementById("workshop");
const readable = document.getElementById("sketchpad").getContext("2d", { willReadFrequently: true });

/**
 * Measures what painting costs this page, for pictures of one kind. A picture that stays on its canvas costs about the
 * same whatever its size, and one that is read back costs by the pixel.
 */
class Cost {
    #perPicture = FIRST_GUESS_MILLISECONDS_PER_PICTURE;
    #perPixel = FIRST_GUESS_MILLISECONDS_PER_PIXEL;

    /** Takes on what `other` costs, wherever that is more. */
    raiseTo(other) {
        this.#perPicture = Math.max(this.#perPicture, other.#perPicture);
        this.#perPixel = Math.max(this.#perPixel, other.#perPixel);
    }

    of({ size, mayBeKept }) {
        return mayBeKept ? this.#perPicture : this.#perPixel * size.x * size.y;
    }

    learn({ size, mayBeKept }, milliseconds) {
        if (mayBeKept) this.#perPicture += (milliseconds - this.#perPicture) / 4;
        else this.#perPixel += (milliseconds / (size.x * size.y) - this.#perPixel) / 4;
    }
}

/** One picture on its way. Once it is painted, `result` is the context that holds it, or its pixels. */
class Order {
    result = null;
    lastAsked = performance.now();

    constructor(imprint, kind, cost, { isReady, draw }) {
        Object.assign(this, { imprint, kind, cost, isReady, draw });
    }

    get isKept() {
        return this.result instanceof CanvasRenderingContext2D;
    }
}

/**
 * How a picture is laid on its canvas, from the numbers that the game gives for it: the canvas's size, where the
 * picture's own origin goes on it, and its scale; and whether it may stay on its canvas.
 */
export function imprintOf(width, height, originX, originY, scaleX, scaleY, mayBeKept) {
    const [size, origin, scale] = [{ x: width, y: height }, { x: originX, y: originY }, { x: scaleX, y: scaleY }];
    return { size, origin, scale, mayBeKept };
}

export class Easel {
    /**
     * Counts the pictures painted, the orders forgotten and the images that failed, and the room made for an order
     * once one has been turned away, so that the game knows when to ask again.
     */
    changes = 0;
    #gl;
    #measuring = this.#newCanvas(); // like those that paint, though it never holds a picture
    #costs = new Map(); // by kind
    #costliest = new Cost(); // what a kind that has not been painted yet is taken to cost
    #idle = []; // canvases that hold no picture
    #waiting = new Map(); // orders by what they describe, the oldest first
    #handedOver = null; // the canvas of the last picture that stayed on one
    #hasTurnedAway = false; // an order, since the last room was made

    /** `gl` is the context that holds the game's texture. */
    constructor(gl) {
        this.#gl = gl;
    }

    /** The context on which text is measured: one that paints like those that paint it, and is not lost. */
    get context() {
        return this.#measuring.isContextLost?.() ? readable : this.#measuring;
    }

    /**
     * The picture that `key` stands for: null until it is painted; then true when it stays on a canvas for `upload`, or
     * its pixels, with straight alpha, when it does not; and undefined when none has been asked for under `key`, as
     * asking costs the game more than this.
     */
    take(key) {
        const order = this.#waiting.get(key);
        if (!order) return undefined;
        if (!order.result) {
            order.lastAsked = performance.now();
            return null;
        }
        this.#waiting.delete(key);
        this.#madeRoom();
        if (!order.isKept) return order.result;
        this.#handedOver = order.result;
        return true;
    }

    /**
     * Has `draw(context)` paint in canvas units from the imprint's corner, once `isReady()`, for `take(key)`. `kind`
     * names the pictures that cost alike: "text", or an image's path, as one image can cost a slow phone many times
     * what another does.
     */
    paint(key, imprint, { kind, isReady, draw }) {
        if (this.#waiting.has(key)) return;
        this.#forgetUnwanted();
        if (this.#waiting.size < MOST_WAITING) {
            this.#waiting.set(key, new Order(imprint, kind, this.#costOf(kind), { isReady, draw }));
            this.#scheduleBetweenFrames();
        } else {
            this.#hasTurnedAway = true;
        }
    }

    /**
     * Paints what waits, for as long as the next one's likely cost still fits in `milliseconds`. Returns `changes`.
     */
    paintWaiting(milliseconds) {
        const end = performance.now() + milliseconds;
        for (const order of this.#unpainted()) {
            if (performance.now() + order.cost.of(order.imprint) > end) break;
            this.#paintNow(order);
        }
        return this.changes;
    }

    /**
     * An image that failed to load paints nothing: its orders, of its `kind`, are given up, so that the game asks
     * again, and hears that it cannot.
     */
    noteFailedImage(kind) {
        for (const [key, order] of this.#waiting) if (order.kind === kind) this.#waiting.delete(key);
        ++this.changes;
    }

    /** Puts the picture that stayed on a canvas last into the texture that is bound, with its corner at (x, y). */
    upload(x, y) {
        const gl = this.#gl;
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, gl.RGBA, gl.UNSIGNED_BYTE, this.#handedOver.canvas);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
        this.#release(this.#handedOver);
        this.#handedOver = null;
    }

    #costOf(kind) {
        if (!this.#costs.has(kind)) {
            const cost = new Cost();
            cost.raiseTo(this.#costliest);
            this.#costs.set(kind, cost);
        }
        return this.#costs.get(kind);
    }

    *#unpainted() {
        for (const order of [...this.#waiting.values()]) if (!order.result && order.isReady()) yield order;
    }

    #forgetUnwanted() {
        const now = performance.now();
        for (const [key, order] of this.#waiting) {
            if (now - order.lastAsked < FORGOTTEN_AFTER_MILLISECONDS) continue;
            if (order.isKept) this.#release(order.result);
            this.#waiting.delete(key);
            ++this.changes;
        }
    }

    #madeRoom() {
        if (!this.#hasTurnedAway) return;
        this.#hasTurnedAway = false;
        ++this.changes;
    }

    #scheduleBetweenFrames = betweenFramesOnce(
        (deadline) => {
            this.#forgetUnwanted();
            // One at least, or a page that is never idle long enough would never see it.
            let mayPaint = true;
            for (const order of this.#unpainted()) {
                if (!mayPaint && !hasTimeFor(deadline, order.cost.of(order.imprint))) break;
                this.#paintNow(order);
                mayPaint = false;
            }
            if ([...this.#waiting.values()].some((order) => !order.result)) this.#scheduleBetweenFrames();
        },
        { timeout: LONGEST_WAIT_MILLISECONDS },
    );

    #paintNow(order) {
        const start = performance.now();
        const { size, origin, scale, mayBeKept } = order.imprint;
        // A canvas that has lost its context paints nothing, and is asked only whether it has.
        const canvas = mayBeKept && !this.#measuring.isContextLost?.() ? this.#take() : null;
        const easel = canvas ?? readable;
        // Which also clears it.
        easel.canvas.width = size.x;
        easel.canvas.height = size.y;
        if (canvas) {
            easel.rect(GUTTER, GUTTER, size.x - 2 * GUTTER, size.y - 2 * GUTTER);
            easel.clip();
        }
        easel.setTransform(scale.x, 0, 0, scale.y, origin.x, origin.y);
        order.draw(easel);
        order.result = canvas ?? easel.getImageData(0, 0, size.x, size.y).data;
        order.cost.learn(order.imprint, performance.now() - start);
        this.#costliest.raiseTo(order.cost);
        ++this.changes;
    }

    #take() {
        return this.#idle.pop() ?? this.#newCanvas();
    }

    #release(canvas) {
        this.#idle.push(canvas);
        this.#shrinkBetweenFrames();
    }

    /**
     * A canvas that is shrunk gives back the memory that it held, but shrinking one that a texture was just filled from
     * costs a slow phone half a millisecond: so those that are idle are shrunk between frames.
     */
    #shrinkBetweenFrames = betweenFramesOnce(
        (deadline) => {
            let mayShrink = true;
            for (const { canvas } of this.#idle) {
                if (canvas.width === 0 && canvas.height === 0) continue;
                if (!mayShrink && !hasTimeFor(deadline, SHRINKING_MILLISECONDS)) {
                    this.#shrinkBetweenFrames();
                    return;
                }
                canvas.width = canvas.height = 0;
                mayShrink = false;
            }
        },
        { timeout: LONGEST_WAIT_MILLISECONDS },
    );

    #newCanvas() {
        const canvas = document.createElement("canvas");
        workshop.append(canvas);
        const context = canvas.getContext("2d");
        canvas.addEventListener("contextlost", () => this.#repaintLostOn(context));
        return context;
    }

    /** A lost context takes its picture with it, and one that was waiting to be handed over is painted again. */
    #repaintLostOn(context) {
        for (const order of this.#waiting.values()) {
            if (order.result !== context) continue;
            order.result = null;
            this.#release(context);
            this.#scheduleBetweenFrames();
        }
    }
}
