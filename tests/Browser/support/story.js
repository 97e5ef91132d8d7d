// A test that has a fresh phone, and fails on any console error or foreign request. One that needs what this engine's
// driver cannot give is skipped, and says why.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { Phone, closeBrowsers } from "./phone.js";
import { engineName, lacks } from "./engines.js";

after(closeBrowsers);

/**
 * A story that brings about an error on purpose sets `phone.expectsFaults`. `device` gives the phone's viewport, pixel
 * ratio or locale; `needs` what the story cannot do without, as `lacks` names it.
 */
export function story(name, tell, { device = {}, needs = [] } = {}) {
    test(`${name} (${engineName()})`, async (context) => {
        const lacking = needs.map((need) => lacks(engineName(), need)).find(Boolean);
        if (lacking) return context.skip(lacking);
        const phone = await Phone.switchOn(device);
        try {
            await tell(phone);
        } finally {
            await phone.switchOff();
            if (phone.hasTouched) context.diagnostic(`touched with the ${phone.pointer === "touch" ? "finger" : "mouse"}`);
            // Told here too, since a story that failed has its own error to give
            for (const fault of phone.faults) context.diagnostic(`fault: ${fault}`);
        }
        if (!phone.expectsFaults) assert.deepEqual(phone.faults, []);
    });
}
