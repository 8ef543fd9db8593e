// The page around the game: the command line it starts with, the saves' storage, the loading
// indicator, sound unlocking, the back gesture, and offline play. The game calls back through
// the tessera* functions on Module.
'use strict';

(function () {
  const kinds = ['desktop', 'android', 'ios', 'winphone', 'tizen'];
  const saveDir = '/save';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingText = document.getElementById('loading-text');
  const started = performance.now();

  // What the address asks for: ?os=android picks a phone's rules, whose display is the window's
  // size in device pixels. Anything else keeps the desktop's rules.
  function commandLine() {
    const args = ['--data', '/data', '--save-dir', saveDir];
    const os = new URLSearchParams(location.search).get('os');
    if (os !== null && !kinds.includes(os)) {
      console.warn('Unknown os kind "' + os + '" in the address; playing with the desktop rules.');
    } else if (os !== null && os !== 'desktop') {
      const ratio = window.devicePixelRatio || 1;
      const w = Math.max(1, Math.round(window.innerWidth * ratio));
      const h = Math.max(1, Math.round(window.innerHeight * ratio));
      args.push('--os', os, '--display', w + 'x' + h);
    }
    return args;
  }

  function fail(text) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    loadingText.textContent = text;
  }

  // Saves live in IndexedDB. A sync runs after every save and when the page is hidden; syncs
  // never overlap (one asked for while another runs follows it), and each reports back.
  let syncing = false;
  let waiting = [];
  function persist(done) {
    if (done) waiting.push(done);
    if (syncing || typeof FS === 'undefined') return;
    const callbacks = waiting;
    waiting = [];
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      const message = err ? String(err.message || err.name || err) : '';
      window.tesseraStats[message ? 'failedSyncs' : 'syncs'] += 1;
      for (const cb of callbacks) cb(message);
      if (waiting.length > 0) persist(null);
    });
  }

  function mountSaves() {
    FS.mkdir(saveDir);
    FS.mount(IDBFS, {}, saveDir);
    Module.addRunDependency('tessera-saves');
    FS.syncfs(true, function (err) {
      if (err) {
        console.warn('The saved progress cannot be read from the browser\'s storage: ' + err);
      }
      Module.removeRunDependency('tessera-saves');
    });
  }

  // The store link opens from the tap's own event, so that pop-up blockers allow it: the page
  // runs the game's frame for a release at once, inside the event, after SDL has seen it.
  function frameNow() {
    if (Module.calledRun && typeof Module._tessera_web_frame_now === 'function') {
      Module._tessera_web_frame_now();
    }
  }
  window.addEventListener('mouseup', frameNow);
  window.addEventListener('touchend', frameNow);

  // Sound may start only after a tap or a key; the first one unlocks it.
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // Making the audio context takes the browser tens of milliseconds. The page makes it while
  // the game's code is still being fetched and compiled, rather than in the game's first frame,
  // where SDL would; SDL takes the one it finds.
  function makeAudioContext() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || audioContext()) return;
    try {
      Module.SDL2 = Module.SDL2 || {};
      Module.SDL2.audioContext = new Context();
    } catch (err) {
      console.warn('No sound: ' + err);
    }
  }
  function unlockSound() {
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  for (const type of ['pointerdown', 'touchstart', 'keydown']) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  }

  // A hidden tab pauses the game (SDL reports the window hidden) and its sound, and makes the
  // saves durable; sound comes back when the tab does.
  function hidden() {
    const ctx = audioContext();
    if (ctx && ctx.state === 'running') ctx.suspend();
    persist(null);
  }
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) hidden(); else unlockSound();
  });
  window.addEventListener('pagehide', hidden);

  // The browser's back gesture is the game's back key, where the browser lets the page keep
  // an entry in its history to catch it.
  let backArmed = false;
  function armBack() {
    if (!backArmed && Module.calledRun) {
      history.pushState({ tessera: true }, '');
      backArmed = true;
    }
  }
  window.addEventListener('pointerdown', armBack, { passive: true });
  window.addEventListener('popstate', function () {
    if (!backArmed) return;
    backArmed = false;
    if (typeof Module._tessera_web_back === 'function' && !Module.tesseraEnded) {
      Module._tessera_web_back();
      armBack();
    }
  });

  window.Module = {
    canvas: canvas,
    arguments: commandLine(),
    noInitialRun: false,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Runs once the game's code is on its way (its fetch started).
    preInit: [makeAudioContext],
    preRun: [mountSaves],
    onAbort: function (what) { fail('TESSERA STOPPED: ' + what); },
    // Called by the game.
    tesseraFirstFrame: function () {
      window.tesseraStats.firstFrameMs = performance.now() - started;
      loading.classList.add('done');
      armBack();
    },
    // The processor time of every frame the game ran, in milliseconds; the first 180 (three
    // seconds at 60 a second) are the start-up.
    tesseraFrameDone: function (ms) {
      const stats = window.tesseraStats;
      stats.frames += 1;
      stats.frameMs += ms;
      stats.slowestFrameMs = Math.max(stats.slowestFrameMs, ms);
      if (stats.frames <= startupFrames) stats.slowestStartupFrameMs = Math.max(stats.slowestStartupFrameMs, ms);
    },
    tesseraPersist: persist,
    tesseraOpenUrl: function (url) {
      const opened = window.open(url, '_blank');
      if (opened === null) return false;  // the pop-up blocker said no
      opened.opener = null;
      return true;
    },
    tesseraEnd: function () {
      Module.tesseraEnded = true;
      persist(null);
      fail('THANKS FOR PLAYING. RELOAD THE PAGE TO PLAY AGAIN.');
    },
  };
  // What the page measured: the time from the page's start to the game's first frame; the
  // frames' count, their processor time in all and the slowest (of all, of the start-up); the
  // saves' copies into the browser's storage that worked and that failed.
  const startupFrames = 180;
  window.tesseraStats = {
    firstFrameMs: null, frames: 0, frameMs: 0, slowestFrameMs: 0, slowestStartupFrameMs: 0,
    syncs: 0, failedSyncs: 0,
  };

  // What the game shows now, as its input scripts' state lines describe it (null before the
  // first frame and after the end), with the port space its views are fitted into.
  window.tesseraState = function () {
    if (!Module.calledRun || typeof Module._tessera_web_state !== 'function') return null;
    const text = UTF8ToString(Module._tessera_web_state());
    return text ? JSON.parse(text) : null;
  };

  window.addEventListener('error', function (e) {
    if (!Module.calledRun) fail('TESSERA CANNOT START: ' + e.message);
  });

  // Offline play: the service worker keeps the build; a later visit needs no network.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (err) {
        console.warn('Offline play is not available: ' + err);
      });
    });
  }
})();
