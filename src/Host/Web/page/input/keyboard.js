// Text entry through an unseen field, which is what brings up a phone's keyboard and its input method.

/** The key code of every key that an input method has used, even when it ends the composition. */
const TAKEN_BY_INPUT_METHOD = 229;

export class Keyboard {
    #field = document.getElementById("entry");
    #screen;
    #game = null;
    #isOpen = false;
    #characterLimit = 0;
    #composition = "";

    constructor(screen) {
        this.#screen = screen;
    }

    forwardTo(game) {
        this.#game = game;
        const on = (type, listener) => this.#field.addEventListener(type, listener);
        on("compositionupdate", (event) => (this.#composition = event.data));
        on("compositionend", () => {
            this.#composition = "";
            this.#report();
        });
        on("input", () => this.#report());
        on("keydown", (event) => this.#press(event));
        on("blur", () => this.#report({ finished: true }));
    }

    /** The field lies where the game shows the text, so that the phone keeps that in view. */
    begin(text, characterLimit, corner, size) {
        // A keyboard that was dismissed may leave the field focused, and then focusing it would do nothing.
        this.end();
        this.#characterLimit = characterLimit;
        this.#screen.place(this.#field, corner, size);
        this.#field.value = text;
        this.#field.focus();
        this.#field.setSelectionRange(text.length, text.length);
        this.#isOpen = true;
    }

    end() {
        this.#isOpen = false;
        this.#field.blur();
        this.#composition = "";
    }

    #press(event) {
        event.stopPropagation();
        if (event.isComposing || event.keyCode === TAKEN_BY_INPUT_METHOD) return;
        if (event.key === "Enter" || event.key === "Escape") this.#field.blur();
        // The game's caret is always at the end.
        if (/^(Arrow|Page|Home)/.test(event.key)) event.preventDefault();
    }

    #report({ finished = false } = {}) {
        if (!this.#isOpen) return;
        if (!this.#composition) this.#keepToLimit();
        const value = this.#field.value;
        const split = value.length - (value.endsWith(this.#composition) ? this.#composition.length : 0);
        this.#game.text(value.slice(0, split), value.slice(split), finished);
    }

    /** Not by `maxLength`, which counts some characters twice. */
    #keepToLimit() {
        const characters = [...this.#field.value];
        if (this.#characterLimit > 0 && characters.length > this.#characterLimit) {
            this.#field.value = characters.slice(0, this.#characterLimit).join("");
        }
    }
}
