// What the page itself shows: the curtain with its progress bar, a failure in its place, and passing warnings.

/** From the page itself, which holds the page's words so that they can be shown when no module loads. */
const { showMessage } = window;

const WARNING_MILLISECONDS = 8000;

const [curtain, progress, failure, warning] = ["curtain", "progress", "failure", "warning"].map((id) =>
    document.getElementById(id),
);
const warned = new Set();
let warningTimer;
let failedOn = null;
let isCurtainRaised = false;

export function showProgress(fraction) {
    progress.value = fraction;
}

export function raiseCurtain() {
    isCurtainRaised = true;
    curtain.hidden = true;
}

/** The game cannot go on. A trouble that `mayPass` stays until `recover`, and covers no other failure. */
export function fail(topic, error, { mayPass = false } = {}) {
    if (mayPass && failedOn !== null) return;
    failedOn = topic;
    curtain.hidden = false;
    showMessage(failure, topic);
    if (!error) return;
    failure.append(Object.assign(document.createElement("small"), { textContent: error.message }));
    console.error(error);
}

/** Play goes on after a trouble that could pass. */
export function recover(topic) {
    if (failedOn !== topic) return;
    failedOn = null;
    failure.hidden = true;
    curtain.hidden = isCurtainRaised; // a loss while loading leaves the progress bar to show
}

/** Play goes on. Each topic is shown once. */
export function warn(topic, error) {
    if (error) console.warn(error);
    if (warned.has(topic)) return;
    warned.add(topic);
    showMessage(warning, topic);
    clearTimeout(warningTimer);
    warningTimer = setTimeout(() => (warning.hidden = true), WARNING_MILLISECONDS);
}
