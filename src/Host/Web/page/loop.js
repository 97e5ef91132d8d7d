// Runs a frame for each of the display's, but none while the player cannot see the game.

export class Loop {
    #game;
    #screen;
    #speaker;
    #easel;
    #paused = false;
    #failure = null;
    #lastFrameTime = null;

    constructor(game, { screen, speaker, easel }) {
        this.#game = game;
        this.#screen = screen;
        this.#speaker = speaker;
        this.#easel = easel;

        document.addEventListener("visibilitychange", () => this.#followPage());
        addEventListener("pagehide", () => this.#setPaused(true));
        addEventListener("pageshow", () => this.#followPage());
        addEventListener("blur", () => game.setFocused(false));
        addEventListener("focus", () => game.setFocused(!this.#paused));
        screen.onContextChange(() => {
            game.loseDisplay();
            this.#followPage();
        });
        this.#followPage();
    }

    /** Ends only by throwing what stopped the game. `onFirstPicture` is called once there is something to see. */
    async run(onFirstPicture) {
        try {
            while (!this.#frame(await new Promise(requestAnimationFrame)));
            onFirstPicture();
            for (;;) this.#frame(await new Promise(requestAnimationFrame));
        } catch (error) {
            this.#stop(error);
            throw error;
        }
    }

    /** Has the game deal with its input at once, in a frame that takes no time and is not drawn. */
    stepNow() {
        try {
            if (!this.#paused) this.#game.step(0);
        } catch (error) {
            this.#stop(error);
        }
    }

    /** Whether it showed a picture. */
    #frame(time) {
        if (this.#failure) throw this.#failure;
        // A lost context pauses the game as soon as the browser tells of it. Until then, drawing does nothing.
        if (this.#paused) return false;
        const seconds = (time - (this.#lastFrameTime ?? time)) / 1000;
        this.#lastFrameTime = time;

        if (this.#screen.fit()) this.#game.resize(this.#screen.viewport);
        this.#game.step(seconds);
        this.#speaker.update(seconds);
        try {
            // By the easel's count of changes, the game knows when to ask again for the pictures that it waits for.
            return this.#game.draw(this.#easel.changes);
        } catch (error) {
            // A context lost in the middle of a frame may refuse the rest of it outright, as one engine refuses the
            // null that it gave for a new shader. The loss is on its way, and the picture is set up anew after it.
            if (this.#screen.isLost) return false;
            throw error;
        }
    }

    #stop(failure) {
        this.#failure = failure;
        this.#followPage();
    }

    #followPage() {
        this.#setPaused(document.hidden || this.#screen.isLost || this.#failure !== null);
    }

    #setPaused(paused) {
        if (paused === this.#paused) return;
        this.#paused = paused;
        this.#lastFrameTime = null;
        this.#speaker.setPaused(paused);
        this.#game.setFocused(!paused);
        this.#game.setPaused(paused);
    }
}
