'use strict';
// The page around the game's canvas: it shows the download, keeps the browser's own gestures off the game,
// asks for full screen and landscape on the first touch, brings the songs in while the game plays, says why
// the game cannot run when it cannot, and lets tests and bug reports read the game through `window.rimshot`.
(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const failure = document.getElementById('failure');
  let ready = false;
  let failed = false;

  function fail(reason) {
    if (failed) return;
    failed = true;
    document.getElementById('reason').textContent = reason;
    loading.classList.add('done');
    failure.hidden = false;
  }

  // The songs are left out of the first download; each is added to the game's files as it arrives.
  let songsSettled = false;
  async function bringSongs() {
    try {
      const songs = await (await fetch('songs/songs.json')).json();
      Module.FS.mkdirTree('/rimshot/songs');
      for (const song of songs) {
        const answer = await fetch('songs/' + song);
        if (!answer.ok) throw new Error(song + ': ' + answer.status);
        Module.FS.writeFile('/rimshot/songs/' + song, new Uint8Array(await answer.arrayBuffer()));
      }
    } catch (error) {
      console.error('The songs could not be fetched: ' + error);
    }
    songsSettled = true;
  }

  const seed = new URLSearchParams(location.search).get('seed');
  window.Module = {
    canvas,
    // The game's own command line: `?seed=N` repeats a launch's chances, for pictures beside the desktop's.
    arguments: seed === null ? [] : ['--seed', seed],
    // A song that has not come yet is silence for the game, not a fault.
    rimshotArriving: (path) => !songsSettled && path.startsWith('/rimshot/songs/'),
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
      bringSongs();
    },
  };
  window.addEventListener('error', (event) => {
    if (!ready) fail(event.message);
  });

  // No gesture of the browser's starts on the page; the game gets every touch.
  const refuse = (event) => event.preventDefault();
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'dblclick', 'gesturestart', 'gesturechange'])
    document.addEventListener(type, refuse);
  for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'wheel'])
    document.addEventListener(type, refuse, {passive: false});

  // Browsers grant full screen, and with it the landscape lock, only in answer to a touch.
  let askedForFullScreen = false;
  document.addEventListener('touchend', () => {
    if (askedForFullScreen || document.fullscreenElement) return;
    askedForFullScreen = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(root, {navigationUI: 'hide'}))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch((error) => console.log('Full screen in landscape is not available: ' + error.message));
  });

  function started() {
    return ready && typeof Module._rimshot_value === 'function';
  }

  // Read only: what a touch script prints, and where a landmark is on the page.
  const rimshot = Object.freeze({
    get ready() {
      return ready;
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
