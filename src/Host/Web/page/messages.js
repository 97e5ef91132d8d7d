// The page's own few words. They are not among the game's strings, which may be the very thing that failed to load.

const MESSAGES = {
    en: {
        loading: "The game could not be loaded. Check your connection and reload the page.",
        graphics: "The game needs WebGL, which this browser lacks or has switched off.",
        program: "The game needs WebAssembly, which this browser lacks or has switched off. Try an up-to-date browser.",
        lostGraphics: "The game's graphics have stopped working. Reload the page to go on.",
        storage: "This browser's storage is blocked or full. You can play, but your progress is not being saved.",
        sound: "Some of the sound could not be loaded. Reload the page to try again.",
    },
    "zh-Hant": {
        loading: "無法載入遊戲。請檢查網路連線後重新整理頁面。",
        graphics: "遊戲需要 WebGL，但此瀏覽器不支援或已將其關閉。",
        program: "遊戲需要 WebAssembly，但此瀏覽器不支援或已將其關閉。請改用最新版本的瀏覽器。",
        lostGraphics: "遊戲畫面已停止運作。請重新整理頁面以繼續。",
        storage: "瀏覽器的儲存空間已封鎖或已滿。仍可遊玩，但進度不會儲存。",
        sound: "部分聲音無法載入。請重新整理頁面再試一次。",
    },
    "zh-Hans": {
        loading: "无法加载游戏。请检查网络连接后刷新页面。",
        graphics: "游戏需要 WebGL，但此浏览器不支持或已将其关闭。",
        program: "游戏需要 WebAssembly，但此浏览器不支持或已将其关闭。请改用最新版本的浏览器。",
        lostGraphics: "游戏画面已停止运行。请刷新页面以继续。",
        storage: "浏览器的存储空间已被禁用或已满。仍可游玩，但进度不会保存。",
        sound: "部分声音无法加载。请刷新页面重试。",
    },
    ja: {
        loading: "ゲームを読み込めませんでした。通信状況を確認して、ページを再読み込みしてください。",
        graphics: "このゲームには WebGL が必要です。このブラウザは対応していないか、無効になっています。",
        program: "このゲームには WebAssembly が必要です。このブラウザは対応していないか、無効になっています。最新のブラウザでお試しください。",
        lostGraphics: "ゲームの画面が表示できなくなりました。ページを再読み込みして続けてください。",
        storage: "ブラウザの保存領域が使えないか、いっぱいです。遊べますが、進行状況は保存されません。",
        sound: "一部のサウンドを読み込めませんでした。ページを再読み込みしてください。",
    },
    ko: {
        loading: "게임을 불러오지 못했습니다. 연결을 확인하고 페이지를 새로 고침해 주세요.",
        graphics: "이 게임에는 WebGL이 필요하지만, 이 브라우저는 지원하지 않거나 꺼져 있습니다.",
        program: "이 게임에는 WebAssembly가 필요하지만, 이 브라우저는 지원하지 않거나 꺼져 있습니다. 최신 브라우저에서 다시 시도해 주세요.",
        lostGraphics: "게임 화면이 멈췄습니다. 계속하려면 페이지를 새로 고침해 주세요.",
        storage: "브라우저 저장 공간이 차단되었거나 가득 찼습니다. 플레이할 수 있지만 진행 상황은 저장되지 않습니다.",
        sound: "일부 소리를 불러오지 못했습니다. 페이지를 새로 고침해 주세요.",
    },
};

function languageOf(tag) {
    if (/^zh\b/i.test(tag)) return /^zh-(Hant|TW|HK|MO)/i.test(tag) ? "zh-Hant" : "zh-Hans";
    const [language] = tag.split("-");
    return language in MESSAGES ? language : "en";
}

/** In the browser's language, or else in English. */
export function messageFor(topic) {
    const language = languageOf(navigator.language);
    return { language, text: MESSAGES[language][topic] };
}
