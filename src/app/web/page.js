'use strict';
// The page around the game's canvas: it loads this build's files and shows the download, keeps the browser's
// own gestures off the game, asks for full screen and landscape on a touch, brings the songs in while the game
// plays, keeps the site for play without a network, says why the game cannot run or has stopped, and lets
// tests and bug reports read the game through `window.rimshot`.
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const failure = document.getElementById('failure');
  const again = document.getElementById('again');
  // This build's file for each name that the game asks for ("rimshot.wasm" is "rimshot.<hash>.wasm").
  const files = JSON.parse(document.getElementById('files').textContent);
  let ready = false;
  let failed = false;

  // The failure screen's button loads the game again, as a reload does; what is stored is kept. A page opened
  // from the home screen has no reload of its own. The page refuses a touch's default, and with it the click
  // that would follow, so a finger is heard on its own.
  const loadAgain = (event) => {
    event.preventDefault();
    location.reload();
  };
  again.addEventListener('click', loadAgain);
  again.addEventListener('touchend', loadAgain);

  // The game cannot go on: the failure screen, and nothing more from the game, seen or heard.
  function fail(reason) {
    if (failed) return;
    failed = true;
    document.getElementById('reason').textContent = reason.charAt(0).toUpperCase() + reason.slice(1);
    loading.classList.add('done');
    failure.hidden = false;
    try {
      if (Module.pauseMainLoop) Module.pauseMainLoop();
      if (Module.rimshotSilence) Module.rimshotSilence();
    } catch (error) {
      console.error('The game could not be stopped: ' + error);
    }
  }

  // The effects and the songs are left out of the first download; they are added to the game's files as they
  // arrive, the effects first, all in one file. Whatever does not come is asked for again later, and the rest
  // come meanwhile.
  const soundPath = '/rimshot/sounds/';
  const songPath = '/rimshot/songs/';
  const songs = Object.keys(files).filter((name) => name.startsWith('songs/')).map((name) => name.slice(6));
  const arrived = new Set();  // by their names in `files`: 'sounds.pack', 'songs/01.ogg'
  let bringing = false;
  let retry = 0;
  let retryDelay = 5;  // seconds before what failed is asked for again; doubles up to a minute

  async function download(name) {
    const answer = await fetch(files[name]);
    if (!answer.ok) throw new Error('HTTP ' + answer.status);
    return new Uint8Array(await answer.arrayBuffer());
  }

  // The effects' file is a line of JSON, [[name, bytes], ...], and then the files one after another.
  function unpackSounds(pack) {
    const end = pack.indexOf(10);
    let at = end + 1;
    Module.FS.mkdirTree(soundPath);
    for (const [name, size] of JSON.parse(new TextDecoder().decode(pack.subarray(0, end)))) {
      Module.FS.writeFile(soundPath + name, pack.subarray(at, at + size));
      at += size;
    }
  }

  async function bring(name, put) {
    try {
      put(await download(name));
      arrived.add(name);
    } catch (error) {
      console.warn(name + ' has not come (' + error.message + '); it is asked for again later');
    }
  }

  // The effects first, then the songs; once they have come, the service worker keeps this build's files, which
  // the browser then holds, and the songs come through it at the next load. Nothing here waits on the worker.
  async function bringSounds() {
    if (bringing || failed) return;
    bringing = true;
    clearTimeout(retry);
    if (!arrived.has('sounds.pack')) await bring('sounds.pack', unpackSounds);
    Module.FS.mkdirTree(songPath);
    for (const song of songs)
      if (!arrived.has('songs/' + song))
        await bring('songs/' + song, (data) => Module.FS.writeFile(songPath + song, data));
    bringing = false;
    keepForOffline();
    if (arrived.size < 1 + songs.length) {
      retry = setTimeout(bringSounds, retryDelay * 1000);
      retryDelay = Math.min(2 * retryDelay, 60);
    }
  }

  // A sound that has not come yet is silence for the game, not a fault.
  function isArriving(path) {
    if (path.startsWith(soundPath)) return !arrived.has('sounds.pack');
    if (!path.startsWith(songPath)) return false;
    const song = path.slice(songPath.length);
    return songs.includes(song) && !arrived.has('songs/' + song);
  }

  // Back online, what has not come is asked for again, and so is the worker that could not be registered.
  window.addEventListener('online', () => {
    if (ready) bringSounds();
  });

  // Installed on a home screen, the site plays without a network: the service worker keeps this build's files
  // and its songs. Browsers give it only on a secure origin (https, or this machine). It is registered once in
  // a visit, and again after a registration that failed (offline, say) or a worker that could not keep the
  // build (a file missing, the quota), until one serves the page.
  let registered = false;
  let registering = false;
  async function keepForOffline() {
    if (!('serviceWorker' in navigator) || registering) return;
    const workers = navigator.serviceWorker;
    registering = true;
    try {
      const registration = registered && (await workers.getRegistration());
      if (!registration || !(registration.installing || registration.waiting || registration.active)) {
        await workers.register('sw.js');
        registered = true;
      }
    } catch (error) {
      console.log('The page is not kept for play offline: ' + error.message);
    } finally {
      registering = false;
    }
  }

  const seed = new URLSearchParams(location.search).get('seed');
  window.Module = {
    canvas,
    // The game's own command line: `?seed=N` repeats a launch's chances, for pictures beside the desktop's.
    arguments: seed === null ? [] : ['--seed', seed],
    rimshotArriving: isArriving,
    locateFile: (name) => files[name] || name,
    print: (text) => console.log(text),
    printErr: (text) => {
      console.error(text);
      const cannotRun = /^Rimshot cannot run: (.*)$/.exec(text);
      if (cannotRun) fail(cannotRun[1]);
    },
    // The download's progress, as "Downloading data... (done/all)".
    setStatus: (text) => {
      const share = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (share) progress.style.width = (100 * share[1] / share[2]) + '%';
    },
    onAbort: (what) => fail(String(what)),
    onFirstFrame: () => {
      ready = true;
      loading.classList.add('done');
      bringSounds();
    },
  };
  // Before the first frame every error stops the start. After it, a trap of the game's code, or a C++ exception
  // that nothing caught, has stopped its frames with nothing on the screen to say so.
  const stopsTheGame = (error) => error instanceof WebAssembly.RuntimeError ||
                                  (WebAssembly.Exception !== undefined && error instanceof WebAssembly.Exception);
  window.addEventListener('error', (event) => {
    if (!ready) fail(event.message);
    else if (stopsTheGame(event.error)) {
      // For the bug report: where it stopped, by function number (build-web/game/rimshot.js.symbols names them).
      console.error('The game stopped on a fault: ' + (event.error.stack || event.error));
      fail('the game stopped on a fault (' + (event.error.message || 'an exception') +
           '). Play again loads it once more, with your progress kept.');
    }
  });

  // Once the browser restores a lost context, the game makes again all that the card held. A browser that takes
  // long, or never gives it back, would leave a black screen with the game playing on beneath it.
  const lost = document.getElementById('lost');
  let lostFor = null;
  canvas.addEventListener('webglcontextlost', () => {
    clearTimeout(lostFor);
    lostFor = setTimeout(() => (lost.hidden = false), 2000);
  });
  canvas.addEventListener('webglcontextrestored', () => {
    clearTimeout(lostFor);
    lost.hidden = true;
  });

  // The game's code, by this build's name. A download that fails is told on the script element alone.
  const game = document.createElement('script');
  game.src = files['rimshot.js'];
  game.async = true;
  game.addEventListener('error', () => fail('the game could not be downloaded: check the connection, then tap Play again'));
  document.body.appendChild(game);

  // No gesture of the browser's starts on the page; the game gets every touch. A touchcancel cannot be refused.
  const refuse = (event) => event.preventDefault();
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'dblclick', 'gesturestart', 'gesturechange'])
    document.addEventListener(type, refuse);
  for (const type of ['touchstart', 'touchmove', 'touchend', 'wheel'])
    document.addEventListener(type, refuse, {passive: false});

  // Browsers grant full screen, and with it the landscape lock, only in answer to a touch. It is asked for at
  // every touch that finds the page out of it: the player may have left it (the back gesture, another app), or
  // the browser may have refused it.
  let askingForFullScreen = false;
  let toldNoFullScreen = false;
  const inFullScreen = () => document.fullscreenElement || document.webkitFullscreenElement ||
                             matchMedia('(display-mode: fullscreen)').matches;
  document.addEventListener('touchend', () => {
    if (askingForFullScreen || inFullScreen()) return;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    askingForFullScreen = true;
    Promise.resolve(request.call(root, {navigationUI: 'hide'}))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch((error) => {
        if (!toldNoFullScreen) console.log('Full screen in landscape is not available: ' + error.message);
        toldNoFullScreen = true;
      })
      .finally(() => (askingForFullScreen = false));
  });

  function started() {
    return ready && typeof Module._rimshot_value === 'function';
  }

  // Read only: what a touch script prints, and where a landmark is on the page.
  const rimshot = Object.freeze({
    get ready() {
      return ready;
    },
    /** How many saved values the browser's store has not yet confirmed as stored (0 once all are). */
    get unsaved() {
      return Module.rimshotUnsaved ? Module.rimshotUnsaved() : 0;
    },
    /** The text that playtest's `print NAME` gives. Throws for a name that is not a value. */
    value(name) {
      if (!started()) throw new Error('the game has not started');
      const answer = Module.ccall('rimshot_value', 'string', ['string'], [String(name)]);
      if (answer.startsWith('!')) throw new Error(answer.slice(1));
      return answer.slice(1);
    },
    /** The landmark's place as [x, y] in CSS pixels from the page's top left, or null when it is not seen. */
    place(landmark) {
      if (!started()) return null;
      const at = Module._malloc(8);
      try {
        if (!Module.ccall('rimshot_place', 'boolean', ['string', 'number', 'number'], [String(landmark), at, at + 4]))
          return null;
        const box = canvas.getBoundingClientRect();
        const x = Module.getValue(at, 'float'), y = Module.getValue(at + 4, 'float');
        return [box.left + x * box.width / canvas.width, box.top + (canvas.height - y) * box.height / canvas.height];
      } finally {
        Module._free(at);
      }
    },
    /**
     * The rectangle that a landmark of the UI takes, as [left, top, right, bottom] in CSS pixels from the page's
     * top left, or null when it is not seen.
     */
    bounds(landmark) {
      if (!started()) return null;
      const edges = Module._malloc(16);
      try {
        if (!Module.ccall('rimshot_bounds', 'boolean', ['string', 'number'], [String(landmark), edges])) return null;
        const [left, bottom, right, top] = [0, 4, 8, 12].map((at) => Module.getValue(edges + at, 'float'));
        const box = canvas.getBoundingClientRect();
        const x = (pixels) => box.left + pixels * box.width / canvas.width;
        const y = (pixels) => box.top + (canvas.height - pixels) * box.height / canvas.height;
        return [x(left), y(top), x(right), y(bottom)];
      } finally {
        Module._free(edges);
      }
    },
  });
  Object.defineProperty(window, 'rimshot', {value: rimshot, writable: false, configurable: false, enumerable: true});

  // For the web bench alone (tools/web/bench.mjs), and only on a page opened with `?bench`: runs frames
  // undrawn, back to back, and gives the milliseconds of each. It moves the game on, so players never get it.
  if (new URLSearchParams(location.search).has('bench')) {
    window.rimshotBench = Object.freeze({
      quality(level) { Module.ccall('rimshot_bench_quality', null, ['number'], [level]); },
      frames(count) {
        if (!started()) throw new Error('the game has not started');
        const at = Module._malloc(8 * count);
        try {
          Module.ccall('rimshot_bench_frames', null, ['number', 'number'], [count, at]);
          return Array.from({length: count}, (_, i) => Module.getValue(at + 8 * i, 'double'));
        } finally {
          Module._free(at);
        }
      },
    });
  }
})();
