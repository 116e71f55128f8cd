// The sound device of the page: a Web Audio context that plays the mix, as SDL's device does on the desktop.
//
// Where the browser has an AudioWorklet, the page's thread mixes ahead and posts the blocks to a worklet on the
// audio thread, which plays them from a queue; the game's memory is not shared (the page has no threads), so
// the mix cannot be reached from there. The queue holds enough for a slow frame, and grows after each gap. The
// worklet hands each block back once played, and the page fills it again: a new block for each post, some 20 MB
// a minute, was garbage that Firefox let pile up by a hundred megabytes and more before it collected it.
// Elsewhere a ScriptProcessorNode asks the mix for its blocks on the page's thread.
//
// Browsers start a context only for a player's gesture, so it is resumed inside the handler of the first
// touch, click or key; until then a timer takes the mix's samples at the same pace and drops them, so that what
// was started before is not all heard at once when the sound comes on. While the page runs no frames (hidden,
// or held in portrait) the context is suspended and nothing is mixed, so the music and the crowd wait with the
// game. The mix also goes to a stream for the video recorder. `window.rimshotSound` tells tests and bug
// reports how it plays.
mergeInto(LibraryManager.library, {
  $RimshotSpeakers: {
    framesPerBlock: 2048,  // Of the ScriptProcessorNode: 43 ms at 48 kHz, room for a slow frame.
    framesPerPost: 512,  // Of the worklet's blocks: 11 ms at 48 kHz.
    firstLead: 4800,  // Frames queued ahead for the worklet at first: 100 ms at 48 kHz.
    leadAfterGap: 2400,  // More frames queued after each gap in the sound,
    mostLead: 24000,  // up to half a second.
    context: null,
    bus: null,  // What the speakers and the recorder hear.
    node: null,
    worklet: false,
    recorderOutput: null,
    clock: 0,
    pull: null,  // (frames at the context's rate) => interleaved samples, valid until the next pull.
    samples: 0,  // In the wasm heap: the mix's block.
    heldByGame: false,
    // Worklet feeding, in frames at the context's rate.
    lead: 0,
    posted: 0,
    played: 0,
    spare: [],  // Blocks that the worklet has played and handed back, to be filled again.
    playedAt: 0,  // The context's time of the worklet's word on `played`.
    underruns: 0,
    seenUnderruns: 0,
    mixed: 0,  // Frames taken from the mix, at its own rate.
    lastTick: 0,
    owed: 0,  // Frames that the silent clock has still to take.

    // The stream of the mix for a recorder, or null when there is no sound device.
    stream: function() {
      var self = RimshotSpeakers;
      if (!self.context || !self.context.createMediaStreamDestination) return null;
      if (!self.recorderOutput) {
        self.recorderOutput = self.context.createMediaStreamDestination();
        self.bus.connect(self.recorderOutput);
      }
      return self.recorderOutput.stream;
    },

    held: function() {
      return document.hidden || RimshotSpeakers.heldByGame;
    },

    // Resumes the context, inside a gesture's handler where one calls it: WebKit starts sound there alone.
    wake: function() {
      var self = RimshotSpeakers;
      var context = self.context;
      if (!context || context.state === 'running' || self.held()) return;
      self.tellWorklet(false);
      var resumed = context.resume();
      if (resumed && resumed.catch) resumed.catch(function() {});
    },

    // The worklet keeps its queue while held: a context takes a moment to stop, and would play it out.
    tellWorklet: function(held) {
      var self = RimshotSpeakers;
      if (self.worklet) self.node.port.postMessage({held: held});
    },

    suspend: function() {
      RimshotSpeakers.tellWorklet(true);
      var suspended = RimshotSpeakers.context.suspend();
      if (suspended && suspended.catch) suspended.catch(function() {});
    },

    // Suspends or resumes the context as the page runs frames or not. Resuming needs a gesture, once.
    follow: function() {
      var self = RimshotSpeakers;
      if (!self.context) return;
      if (self.held()) {
        self.lastTick = 0;
        self.suspend();
      } else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) {
        self.wake();
      }
    },

    // Runs on the page's thread, every few milliseconds between frames.
    tick: function() {
      var self = RimshotSpeakers;
      var context = self.context;
      if (self.held()) return;
      if (context.state !== 'running') {
        var now = performance.now();
        if (self.lastTick) {
          self.owed = Math.min(self.owed + (now - self.lastTick) * context.sampleRate / 1000,
                               4 * self.framesPerBlock);
        }
        self.lastTick = now;
        for (; self.owed >= self.framesPerPost; self.owed -= self.framesPerPost) self.pull(self.framesPerPost);
        return;
      }
      self.lastTick = 0;
      if (!self.worklet) return;
      var frames = self.framesPerPost;
      // The worklet's word on what it played comes late when the page's thread is busy: the context's clock
      // tells how far it has gone since.
      var played = Math.min(self.posted, self.played + Math.max(0, context.currentTime - self.playedAt) * context.sampleRate);
      while (self.posted - played + frames <= self.lead) {
        var samples = self.pull(frames);
        var block = self.spare.pop();
        if (!block || block.length !== samples.length) block = new Float32Array(samples.length);
        block.set(samples);
        self.node.port.postMessage(block, [block.buffer]);
        self.posted += frames;
      }
    },

    // The worklet's processor, loaded from a Blob URL. It plays the blocks as they come, hands them back with its
    // word on what it played, and counts the gaps: times that it had none to play after it had started.
    processor: function() {
      class Player extends AudioWorkletProcessor {
        constructor(options) {
          super();
          this.channels = options.processorOptions.channels;
          this.blocks = [];
          this.spent = [];  // Blocks played through, to be handed back.
          this.offset = 0;  // Frames of the first block already played.
          this.played = 0;
          this.underruns = 0;
          this.flowing = false;
          this.quanta = 0;
          this.held = false;
          this.port.onmessage = (event) => {
            if (!(event.data instanceof Float32Array)) {
              this.held = event.data.held;
              return;
            }
            this.blocks.push(event.data);
            this.flowing = true;
          };
        }

        process(inputs, outputs) {
          const output = outputs[0];
          if (this.held) {
            for (const data of output) data.fill(0);
            return true;
          }
          const frames = output[0].length;
          const channels = this.channels;
          let done = 0;
          while (done < frames && this.blocks.length > 0) {
            const block = this.blocks[0];
            const take = Math.min(block.length / channels - this.offset, frames - done);
            for (let channel = 0; channel < output.length; ++channel) {
              const data = output[channel];
              const from = Math.min(channel, channels - 1);
              for (let i = 0; i < take; ++i) data[done + i] = block[(this.offset + i) * channels + from];
            }
            done += take;
            this.offset += take;
            if (this.offset * channels >= block.length) {
              this.spent.push(this.blocks.shift());
              this.offset = 0;
            }
          }
          this.played += done;
          let report = ++this.quanta % 4 === 0;
          if (done < frames) {
            for (const data of output) data.fill(0, done);
            if (this.flowing) {
              this.flowing = false;
              ++this.underruns;
              report = true;
            }
          }
          if (report) {
            const spent = this.spent;
            this.spent = [];
            const word = {played: this.played, underruns: this.underruns, at: currentTime + frames / sampleRate, spent};
            this.port.postMessage(word, spent.map((each) => each.buffer));
          }
          return true;
        }
      }
      registerProcessor('rimshot-speakers', Player);
    },

    // Plays through the worklet once its module has loaded, or falls back to a ScriptProcessorNode.
    connect: function(channels) {
      var self = RimshotSpeakers;
      var context = self.context;
      var fallBack = function() {
        if (self.context !== context || context.state === 'closed') return;
        var frames = self.framesPerBlock;
        var node = context.createScriptProcessor(frames, 0, channels);
        node.onaudioprocess = function(event) {
          var output = event.outputBuffer;
          var samples = self.pull(output.length);
          for (var channel = 0; channel < channels; ++channel) {
            var data = output.getChannelData(channel);
            for (var i = 0; i < data.length; ++i) data[i] = samples[i * channels + channel];
          }
        };
        node.connect(self.bus);
        self.node = node;
      };
      if (!context.audioWorklet || typeof AudioWorkletNode === 'undefined') return fallBack();
      var code = '(' + self.processor.toString() + ')();';
      var address = URL.createObjectURL(new Blob([code], {type: 'application/javascript'}));
      context.audioWorklet.addModule(address).then(function() {
        URL.revokeObjectURL(address);
        if (self.context !== context || context.state === 'closed') return;
        var node = new AudioWorkletNode(context, 'rimshot-speakers', {
          numberOfInputs: 0,
          numberOfOutputs: 1,
          outputChannelCount: [channels],
          processorOptions: {channels: channels},
        });
        node.port.onmessage = function(event) {
          self.played = event.data.played;
          self.playedAt = event.data.at;
          self.underruns = event.data.underruns;
          var spent = event.data.spent;
          for (var i = 0; i < spent.length && self.spare.length < 64; ++i) self.spare.push(spent[i]);
          // A gap: queue more from now on, for the next slow frame.
          if (self.underruns > self.seenUnderruns) self.lead = Math.min(self.lead + self.leadAfterGap, self.mostLead);
          self.seenUnderruns = self.underruns;
        };
        node.connect(self.bus);
        self.node = node;
        self.worklet = true;
      }, function(error) {
        URL.revokeObjectURL(address);
        console.log('The sound plays on the page\'s thread: ' + error);
        fallBack();
      });
    },

    // The mix's samples in the wasm heap, read at the context's rate: converted linearly where that is lower
    // than the mix's own (old Safari's context takes the hardware's rate). Null for a higher rate.
    puller: function(mixRate, channels, fill, speakers) {
      var self = RimshotSpeakers;
      var rate = self.context.sampleRate;
      if (rate > mixRate) return null;
      var most = Math.ceil(self.framesPerBlock * mixRate / rate) + 2;
      var samples = _malloc(most * channels * 4);
      self.samples = samples;
      var mix = function(frames) {
        {{{ makeDynCall('viii', 'fill') }}}(speakers, samples, frames * channels * 4);
        self.mixed += frames;
        return HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
      };
      if (rate === mixRate) return mix;
      var step = mixRate / rate;
      var converted = new Float32Array(self.framesPerBlock * channels);
      var last = new Float32Array(channels);  // The mix's frame before those of the next pull.
      var position = 0;  // Of the next output frame, in the mix's frames after `last`.
      return function(frames) {
        var count = Math.floor(position + (frames - 1) * step) + 1;
        var source = mix(count);
        for (var i = 0; i < frames; ++i) {
          var at = position + i * step;
          var whole = Math.floor(at);
          var part = at - whole;
          for (var channel = 0; channel < channels; ++channel) {
            var before = whole === 0 ? last[channel] : source[(whole - 1) * channels + channel];
            var after = source[whole * channels + channel];
            converted[i * channels + channel] = before + (after - before) * part;
          }
        }
        for (var c = 0; c < channels; ++c) last[c] = source[(count - 1) * channels + c];
        position += frames * step - count;
        return converted.subarray(0, frames * channels);
      };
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
      try {
        context = new Context();
      } catch (error) {
        return 0;
      }
    }
    self.context = context;
    self.pull = self.puller(sampleRate, channels, fill, speakers);
    if (!self.pull) {
      context.close();
      self.context = null;
      return 0;
    }
    self.bus = context.createGain();
    self.bus.connect(context.destination);
    self.lead = self.firstLead * context.sampleRate / sampleRate;
    self.posted = self.played = self.playedAt = self.underruns = self.seenUnderruns = 0;
    self.spare = [];
    self.connect(channels);
    self.clock = setInterval(self.tick, 8);
    // For the page, when the game has stopped for good (a trap, say): no sound goes on without it.
    Module['rimshotSilence'] = function() {
      clearInterval(self.clock);
      if (self.node) {
        if (self.node.port) self.node.port.onmessage = null;
        else self.node.onaudioprocess = null;
      }
      self.pull = function() { return new Float32Array(0); };
      if (context.state !== 'closed') context.close().catch(function() {});
    };
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(name) {
      document.addEventListener(name, self.wake, true);
    });
    document.addEventListener('visibilitychange', self.follow);
    self.follow();
    Object.defineProperty(window, 'rimshotSound', {
      configurable: true,
      value: Object.freeze({
        get state() { return self.context ? self.context.state : 'closed'; },
        get worklet() { return self.worklet; },
        get underruns() { return self.underruns; },
        get mixed() { return self.mixed; },
        get queued() { return self.worklet ? self.posted - self.played : 0; },
        get lead() { return self.lead; },
      }),
    });
    return 1;
  },

  // Once a game frame, beside the timer: several frames may run in one of the browser's.
  rimshot_speakers_feed__deps: ['$RimshotSpeakers'],
  rimshot_speakers_feed: function() {
    if (RimshotSpeakers.context) RimshotSpeakers.tick();
  },

  // While the game runs no frames the sound waits too.
  rimshot_speakers_hold__deps: ['$RimshotSpeakers'],
  rimshot_speakers_hold: function(held) {
    var self = RimshotSpeakers;
    self.heldByGame = !!held;
    self.follow();
  },

  rimshot_speakers_close__deps: ['$RimshotSpeakers', 'free'],
  rimshot_speakers_close: function() {
    var self = RimshotSpeakers;
    if (!self.context) return;
    ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function(name) {
      document.removeEventListener(name, self.wake, true);
    });
    document.removeEventListener('visibilitychange', self.follow);
    clearInterval(self.clock);
    if (self.node) {
      if (self.node.port) self.node.port.onmessage = null;
      else self.node.onaudioprocess = null;
      self.node.disconnect();
    }
    self.context.close();
    _free(self.samples);
    self.context = self.node = self.bus = self.recorderOutput = self.pull = null;
    self.worklet = false;
  },
});
