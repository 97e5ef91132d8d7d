import assert from "node:assert/strict";
import * as shop from "./support/shop.js";
import { alike } from "./support/phone.js";
import { story } from "./support/story.js";

async function launchIntoLevelOne(phone) {
    phone.store(shop.veteranAt(1));
    await phone.configure(shop.SHORT_MENU);
    await phone.launch();
    await shop.enterPlay(phone);
}

/** Light blue: as the sky's top is, and as neither the empty page nor the clouds are. */
const isSkyBlue = ([red, green, blue]) => blue > 200 && blue - red > 50 && green > red;

story("a newcomer sees the sky, plays level 1 by touch, reloads, and goes on at level 2", async (phone) => {
    await phone.configure(shop.SHORT_MENU);
    await phone.launch();
    const acrossTheSky = [0.01, 0.1, 0.3, 0.5, 0.7, 0.9, 0.99].map((part) => [part * 1080, 20]);
    await phone.steadyLook(shop.START_BUTTON);
    const sky = await phone.coloursAt(acrossTheSky);
    assert.ok(sky.every(isSkyBlue), `the sky is ${JSON.stringify(sky)}`);
    await shop.enterPlay(phone);
    // The tutorial's two customers give no heart.
    for (let customer = 1; customer <= 7; ++customer) {
        await shop.takeOrder(phone);
        if (customer <= 2) await shop.takeOrder(phone); // "Tap to go on"
        await shop.fillCup(phone);
        await phone.tap(customer === 2 ? shop.SEAL_GO_BUTTON : shop.EAT_IN_BUTTON);
        await phone.wait(5);
    }
    assert.deepEqual(await phone.reported("level_complete"), [{ level_number: 1 }]);
    assert.deepEqual(await phone.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);

    await phone.launch();
    await shop.enterPlay(phone);
    assert.deepEqual(await phone.reported("game_resume"), [{ level_number: 2 }]);
    assert.deepEqual(await phone.reported("first_open"), []);
});

story("a cancelled touch ends its drag, and drops nothing", async (phone) => {
    await launchIntoLevelOne(phone);
    await shop.takeOrder(phone);
    const emptyCup = await phone.steadyLook(shop.CUP_LEFT);

    await phone.carry(shop.NOODLES, shop.CUP_LEFT);
    await phone.lookUntil(shop.CUP_LEFT, (picture) => !alike(picture, emptyCup)); // the noodles are being carried
    await phone.touch("touchCancel");
    await phone.lookUntil(shop.CUP_LEFT, (picture) => alike(picture, emptyCup)); // and they are gone
}, { needs: ["cancelledTouch"] });

story("the sign opens the keyboard from inside each tap, and takes an input method's text", async (phone) => {
    phone.addInitScript(() => {
        const focus = HTMLElement.prototype.focus;
        window.focusedDuring = [];
        HTMLElement.prototype.focus = function () {
            if (document.activeElement !== this) focusedDuring.push(window.event?.type);
            focus.call(this);
        };
    });
    const nameAfter = async (finish) => {
        await finish();
        await phone.wait(0.1);
        return (await shop.storedRecord(phone)).shopName;
    };
    await launchIntoLevelOne(phone);

    await phone.tap(shop.SHOP_SIGN);
    await phone.page.keyboard.type("Ao");
    await phone.tap(shop.SHOP_SIGN); // the keyboard was dismissed, and the page was not told
    await phone.devtools.send("Input.imeSetComposition", { text: "めん", selectionStart: 2, selectionEnd: 2 });
    await phone.devtools.send("Input.insertText", { text: "麺" });
    assert.equal(await nameAfter(() => phone.page.keyboard.press("Enter")), "Ao麺");

    await phone.tap(shop.SHOP_SIGN);
    await phone.page.keyboard.press("Backspace");
    assert.equal(await nameAfter(() => phone.page.locator("#entry").blur()), "Ao");
    assert.deepEqual(await phone.evaluate(() => focusedDuring), ["touchend", "touchend", "touchend"]);
}, { needs: ["devtools"] }); // for the input method

story("hiding the page saves at once, and the game stands still until it is shown", async (phone) => {
    await launchIntoLevelOne(phone);
    await phone.tap(shop.SHOP_SIGN);
    await phone.typeText("Half");
    await phone.wait(0.1);

    await phone.setHidden(true);
    assert.equal((await shop.storedRecord(phone)).shopName, "Half");
    const hidden = await phone.look(shop.LONE_CUSTOMER, 200);
    await phone.wait(0.7); // a customer breathes and sways all the time
    assert.ok(alike(await phone.look(shop.LONE_CUSTOMER, 200), hidden), "it stands still");
    await phone.setHidden(false);
    await phone.lookUntil(shop.LONE_CUSTOMER, (picture) => !alike(picture, hidden), { reach: 200 });
});

for (const [what, elsewhere, isKept] of [
    ["a newer game", (record) => (localStorage.zarn_save = record), (stored, newer) => stored === newer],
    // Erased as the game erases: the key goes, and off the list of the game's keys.
    ["an erased game", () => {
        localStorage.removeItem("zarn_save");
        localStorage.zarn_keys = JSON.stringify(JSON.parse(localStorage.zarn_keys).filter((key) => key !== "zarn_save"));
    }, (stored) => !stored?.includes("Old")],
]) {
    story(`a forgotten tab takes up ${what} instead of saving over it`, async (phone) => {
        await launchIntoLevelOne(phone);
        const newer = shop.veteranAt(40).zarn_save;
        await phone.evaluate(elsewhere, newer);

        await phone.tap(shop.SHOP_SIGN);
        await phone.typeText("Old");
        await phone.evaluate(() => (window.isOutdated = true));
        await phone.pressKey("Enter");
        await phone.waitUntil(() => !window.isOutdated && document.readyState === "complete"); // it has reloaded
        assert.ok(isKept(await phone.stored("zarn_save"), newer));
    });
}

for (const list of ["[]", "[1,2,3]"]) {
    story(`a stored game is the game's own when the list of its keys is ${list}`, async (phone) => {
        await phone.store({ ...shop.veteranAt(50), zarn_keys: list });
        await phone.configure(shop.SHORT_MENU);
        await phone.launch();
        await shop.enterPlay(phone);
        assert.deepEqual(await phone.reported("game_resume"), [{ level_number: 50 }]);
        assert.equal((await shop.storedRecord(phone)).currentLevel, 50);
    });
}

story("a damaged record is kept once under a key of the game's own, and play goes on from level 1", async (phone) => {
    const damaged = '{"version":3,"currentLevel":57,';
    await phone.store({ ...shop.veteranAt(1), zarn_save: damaged });
    await phone.configure(shop.SHORT_MENU);
    await phone.launch();
    await phone.launch(); // again, before a heart replaces it
    await shop.enterPlay(phone);
    await shop.takeOrder(phone);
    await shop.fillCup(phone);
    await phone.tap(shop.EAT_IN_BUTTON);
    await phone.wait(3);
    assert.equal(await phone.stored("zarn_save.damaged-1"), damaged);
    assert.equal(await phone.stored("zarn_save.damaged-2"), null);
    assert.ok(JSON.parse(await phone.stored("zarn_keys")).includes("zarn_save.damaged-1"));
    const { currentLevel, heartsInCurrentLevel } = await shop.storedRecord(phone);
    assert.deepEqual([currentLevel, heartsInCurrentLevel], [1, 1]);
});
