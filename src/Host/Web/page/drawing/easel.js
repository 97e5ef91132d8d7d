// The one 2D canvas on which art and text are painted on their way to the game's texture.

export const easel = document.getElementById("easel").getContext("2d", { willReadFrequently: true });

/** Lets `draw` work in canvas units from the imprint's corner, and returns the pixels. */
export function paintPixels({ size, origin, scale }, draw) {
    // Which also clears it.
    easel.canvas.width = size.x;
    easel.canvas.height = size.y;
    easel.setTransform(scale.x, 0, 0, scale.y, origin.x, origin.y);
    draw();
    return easel.getImageData(0, 0, size.x, size.y).data;
}
