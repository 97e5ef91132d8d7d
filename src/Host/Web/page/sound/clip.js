// A sound that is decoded a piece at a time as it plays, so that a tune takes little more memory than its file does.

import { betweenFrames } from "../idle.js";

/** In samples. Decoding one is a small part of a frame. */
const PIECE_LENGTH = 4096;
/** An effect is one piece, decoded once and kept. */
const LONGEST_EFFECT_SECONDS = 2;

export class Clip {
    /** In samples. It is known before the file has come. */
    length;
    #frequency;
    #pieceLength;
    #decoder = null;
    #lastPiece = null;
    #nextPiece = null;
    #isPreparing = false;

    constructor(length, frequency) {
        this.length = length;
        this.#frequency = frequency;
        this.#pieceLength = length <= LONGEST_EFFECT_SECONDS * frequency ? length : PIECE_LENGTH;
    }

    get hasArrived() {
        return this.#decoder !== null;
    }

    get isEffect() {
        return this.#pieceLength === this.length;
    }

    /**
     * An effect is wanted whole in the frame that plays it, where decoding it would take a slow phone several frames'
     * share, so it is decoded as soon as there is a moment for it.
     */
    receive(decoder) {
        this.#decoder = decoder;
        if (this.isEffect) betweenFrames(() => (this.#lastPiece ??= this.#pieceFrom(0)));
    }

    /** {start, buffer}: the piece that holds a sample. The last one ends exactly where the clip does. */
    pieceAt(sample) {
        const start = sample - (sample % this.#pieceLength);
        if (this.#lastPiece?.start !== start) {
            this.#lastPiece = this.#nextPiece?.start === start ? this.#nextPiece : this.#pieceFrom(start);
        }
        this.#prepareNextPiece();
        return this.#lastPiece;
    }

    /**
     * Decoding a piece takes a slow phone much of a frame, so the next one is decoded between frames. A tune goes on
     * from its end to its beginning.
     */
    #prepareNextPiece() {
        if (this.isEffect || this.#isPreparing) return;
        const next = this.#lastPiece.start + this.#pieceLength;
        const start = next < this.length ? next : 0;
        if (this.#nextPiece?.start === start) return;
        this.#isPreparing = true;
        betweenFrames(() => {
            this.#isPreparing = false;
            if (this.#lastPiece.start !== start) this.#nextPiece = this.#pieceFrom(start);
        });
    }

    #pieceFrom(start) {
        return { start, buffer: this.#decode(start) };
    }

    #decode(start) {
        const length = Math.min(this.#pieceLength, this.length - start);
        const buffer = new AudioBuffer({ length, numberOfChannels: 2, sampleRate: this.#frequency });
        const sides = this.#decoder.read(start, length);
        buffer.copyToChannel(sides.subarray(0, length), 0);
        buffer.copyToChannel(sides.subarray(length), 1);
        return buffer;
    }
}
