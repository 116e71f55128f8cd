// The sound device of the page: a Web Audio context whose one node asks the mix for its samples on the audio
// clock, as SDL's device does on the desktop. Browsers start a context only for a player's gesture, so it is
// resumed by the first touch, click or key; until then a timer takes the mix's samples at the same pace and
// drops them, so that what was started before is not all heard at once when the sound comes on. While the page
// is hidden the context is suspended and nothing is mixed, as no frame runs either. The same node also feeds a
// stream for the video recorder.
mergeInto(LibraryManager.library, {
  $RimshotSpeakers: {
    framesPerBlock: 2048,  // 43 ms at 48 kHz: room for a slow frame, as the node is run on the page's thread
    context: null,
    node: null,
    recorderOutput: null,
    samples: 0,  // In the wasm heap: one block, interleaved.
    silentClock: 0,
    owed: 0,  // Frames that the silent clock has still to take.
    lastTick: 0,

    // The stream of the mix for a recorder, or null when there is no sound device.
    stream: function() {
      var self = RimshotSpeakers;
      if (!self.context) return null;
      if (!self.recorderOutput) {
        self.recorderOutput = self.context.createMediaStreamDestination();
        self.node.connect(self.recorderOutput);
      }
      return self.recorderOutput.stream;
    },

    wake: function() {
      var context = RimshotSpeakers.context;
      if (context && context.state !== 'running' && !document.hidden) context.resume().catch(function() {});
    },

    onVisibility: function() {
      var context = RimshotSpeakers.context;
      if (!context) return;
      if (document.hidden) {
        context.suspend().catch(function() {});
      } else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) {
        RimshotSpeakers.wake();
      }
    },
  },

  // Returns 1 with the device open, 0 where the page has no sound.
  rimshot_speakers_open__deps: ['$RimshotSpeakers', 'malloc', '$getWasmTableEntry'],
  rimshot_speakers_open: function(sampleRate, channels, fill, speakers) {
    var self = RimshotSpeakers;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
      // At the mix's own rate: the browser converts it to the hardware's.
      context = new Context({sampleRate: sampleRate, latencyHint: 'interactive'});
    } catch (error) {
      return 0;
    }
    if (context.sampleRate !== sampleRate) {
      context.close();
      return 0;
    }
    var frames = self.framesPerBlock;
    var bytes = frames * channels * 4;
    self.samples = _malloc(bytes);
    var pull = function(count) {
      {{{ makeDynCall('viii', 'fill') }}}(speakers, self.samples, count * channels * 4);
      return HEAPF32.subarray(self.samples >> 2, (self.samples >> 2) + count * channels);
    };
    var node = context.createScriptProcessor(frames, 0, channels);
    node.onaudioprocess = function(event) {
      var output = event.outputBuffer;
      var samples = pull(output.length);
      for (var channel = 0; channel < channels; ++channel) {
        var data = output.getChannelData(channel);
        for (var i = 0; i < data.length; ++i) data[i] = samples[i * channels + channel];
      }
    };
    node.connect(context.destination);
    self.context = context;
    self.node = node;
    // For the page, when the game has stopped for good (a trap, say): no sound goes on without it.
    Module['rimshotSilence'] = function() {
      clearInterval(self.silentClock);
      node.onaudioprocess = null;
      if (context.state !== 'closed') context.close().catch(function() {});
    };
    self.silentClock = setInterval(function() {
      var now = performance.now();
      if (context.state === 'running' || document.hidden) {
        self.lastTick = 0;
        return;
      }
      if (self.lastTick) self.owed = Math.min(self.owed + (now - self.lastTick) * sampleRate / 1000, 4 * frames);
      self.lastTick = now;
      for (; self.owed >= frames; self.owed -= frames) pull(frames);
    }, 1000 * frames / sampleRate);
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(name) {
      document.addEventListener(name, self.wake, true);
    });
    document.addEventListener('visibilitychange', self.onVisibility);
    self.onVisibility();
    return 1;
  },

  rimshot_speakers_close__deps: ['$RimshotSpeakers', 'free'],
  rimshot_speakers_close: function() {
    var self = RimshotSpeakers;
    if (!self.context) return;
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(name) {
      document.removeEventListener(name, self.wake, true);
    });
    document.removeEventListener('visibilitychange', self.onVisibility);
    clearInterval(self.silentClock);
    self.node.onaudioprocess = null;
    self.node.disconnect();
    self.context.close();
    _free(self.samples);
    self.context = self.node = self.recorderOutput = null;
  },
});
