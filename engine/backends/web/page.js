// The page side of the browser build: where the program finds its assets and the device's
// language, the settings file kept in the browser's local storage, the back gesture as the back
// key, the screen wake lock, and a canvas that fills the viewport. Under node (tools, tests)
// only the assets apply.
(function () {
  var settingsFolder = "/home/web_user/.local/share/homeward";
  var settingsFile = settingsFolder + "/settings.json";
  var storageKey = "homeward.settings";
  var inBrowser = typeof window === "object";

  // The settings store writes a temporary file and renames it over settings.json; each such
  // rename is copied to local storage, and the stored copy is put back before the game starts.
  function keepSettingsInLocalStorage() {
    FS.mkdirTree(settingsFolder);
    var saved = localStorage.getItem(storageKey);
    if (saved !== null) {
      FS.writeFile(settingsFile, saved);
    }
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (to === settingsFile) {
        localStorage.setItem(storageKey, FS.readFile(to, { encoding: "utf8" }));
      }
    };
  }

  // The browser's back (gesture or button) stays on the page and reaches the game as its back key.
  function sendBackGestureAsBackKey() {
    history.pushState({ homeward: true }, "");
    window.addEventListener("popstate", function () {
      history.pushState({ homeward: true }, "");
      Module["_homeward_press_back"]();
    });
  }

  // Quitting leaves the page: back past the entry the back gesture keeps, to the page before.
  // A page opened with none before it has nowhere to go back to, and starts again instead.
  Module["homewardLeavePage"] = function () {
    history.go(-2);
    setTimeout(function () { location.reload(); }, 1000);
  };

  var wakeLock = null;
  var screenAwakeWanted = false;
  function applyWakeLock() {
    if (!("wakeLock" in navigator)) {
      return;
    }
    if (screenAwakeWanted && wakeLock === null && document.visibilityState === "visible") {
      wakeLock = "pending";
      navigator.wakeLock.request("screen").then(function (lock) {
        wakeLock = lock;
        lock.addEventListener("release", function () { wakeLock = null; });
        if (!screenAwakeWanted) {
          applyWakeLock();
        }
      }, function () { wakeLock = null; });  // refused (no permission, hidden page): sleep allowed
    } else if (!screenAwakeWanted && wakeLock !== null && wakeLock !== "pending") {
      wakeLock.release();
      wakeLock = null;
    }
  }
  Module["homewardKeepScreenAwake"] = function (awake) {
    screenAwakeWanted = awake;
    applyWakeLock();
  };

  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    ENV["HOMEWARD_ASSETS"] = "/assets";
    if (!inBrowser) {
      return;
    }
    ENV["LANG"] = (navigator.language || "en").replace("-", "_") + ".UTF-8";
    keepSettingsInLocalStorage();
    sendBackGestureAsBackKey();
    document.addEventListener("visibilitychange", applyWakeLock);
  });

  // SDL sizes a resizable window's canvas to the viewport whenever the browser window resizes:
  // once at the start too.
  Module["postRun"] = [].concat(Module["postRun"] || [], function () {
    if (inBrowser) {
      window.dispatchEvent(new Event("resize"));
    }
  });
})();
