// A sound that is decoded a piece at a time as it plays, so that a tune takes little more memory than its file does.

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

    receive(decoder) {
        this.#decoder = decoder;
    }

    /** {start, buffer}: the piece that holds a sample. The last one ends exactly where the clip does. */
    pieceAt(sample) {
        const start = sample - (sample % this.#pieceLength);
        if (this.#lastPiece?.start !== start) this.#lastPiece = { start, buffer: this.#decode(start) };
        return this.#lastPiece;
    }

    #decode(start) {
        const length = Math.min(this.#pieceLength, this.length - start);
        const buffer = new AudioBuffer({ length, numberOfChannels: 2, sampleRate: this.#frequency });
        const samples = this.#decoder.read(start, length);
        for (const channel of [0, 1]) {
            const side = buffer.getChannelData(channel);
            for (let i = 0; i < length; ++i) side[i] = samples[2 * i + channel];
        }
        return buffer;
    }
}
