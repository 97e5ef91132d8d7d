// The 2D canvases on which art and text are painted on their way to the game's texture.
//
// A canvas that the graphics card draws can hand what it holds straight to the texture, for a small part of what
// reading it back would cost the page's thread. So pictures stay where they were painted, but for those whose gutter
// repeats their edges: those are painted on a canvas that is kept in memory, read back, and finished by the game.

/** The transparent pixels round a picture that stays on the easel. */
const GUTTER = 1;

const kept = document.getElementById("easel").getContext("2d");
const readable = document.getElementById("sketchpad").getContext("2d", { willReadFrequently: true });

export class Easel {
    #gl;

    /** `gl` is the context that holds the game's texture. */
    constructor(gl) {
        this.#gl = gl;
    }

    /** The context on which text is measured: the one that will paint it, and not one that has been lost. */
    get context() {
        return kept.isContextLost?.() ? readable : kept;
    }

    /**
     * Lets `draw` work in canvas units from the imprint's corner, on the context that it is given. Returns true when
     * the picture stays on the easel for `upload`, and its pixels, with straight alpha, when it does not.
     */
    paint({ size, origin, scale, mayBeKept }, draw) {
        // A canvas that has lost its context paints nothing, and is asked only whether it has.
        const keeps = mayBeKept && !kept.isContextLost?.();
        const easel = keeps ? kept : readable;
        // Which also clears it.
        easel.canvas.width = size.x;
        easel.canvas.height = size.y;
        if (keeps) {
            easel.rect(GUTTER, GUTTER, size.x - 2 * GUTTER, size.y - 2 * GUTTER);
            easel.clip();
        }
        easel.setTransform(scale.x, 0, 0, scale.y, origin.x, origin.y);
        draw(easel);
        return keeps || easel.getImageData(0, 0, size.x, size.y).data;
    }

    /** Puts the picture that stayed on the easel last into the texture that is bound, with its corner at `corner`. */
    upload(corner) {
        const gl = this.#gl;
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, corner.x, corner.y, gl.RGBA, gl.UNSIGNED_BYTE, kept.canvas);
        gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    }
}
