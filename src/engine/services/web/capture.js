// Video capture in the page: the browser's MediaRecorder films the canvas as it is shown, with the mix that the
// speakers play (the picture alone where their sound does not run), into a file that phones play (MP4 with H.264
// and AAC where the browser makes it, else WebM).
// The last recording stays in the page as `window.rimshotVideo`: {name, type, blob, url, done}, where `done` is
// true once the recorder has stopped and `blob` is the whole file, and `url` is then an object address of it.
// The addresses handed out for a recording stay valid until the next one starts, so a tab that plays one can
// go on reading it. A recording that could not start, or came out empty, leaves the last one in its place.
//
// Each recording is a take, numbered for the game. The game forgets a take once it has been told how it ended;
// the recorder's later events then call nothing.
mergeInto(LibraryManager.library, {
  $RimshotCapture__deps: ['$getWasmTableEntry', 'malloc', 'free'],
  $RimshotCapture: {
    // Best first: H.264 with AAC in MP4 is what every phone plays, where the browser makes it; else WebM, whose
    // recording so far also plays, with VP8 and Opus. (Chromium on Linux has no AAC encoder, and fills a plain
    // 'video/mp4' with VP9.)
    types: [
      'video/mp4;codecs=avc1.42E01F,mp4a.40.2',
      'video/mp4;codecs=avc1,mp4a.40.2',
      'video/webm;codecs=vp8,opus',
      'video/webm',
      'video/mp4',
    ],
    framesPerSecond: 30,
    takes: {},
    lastTake: 0,
    shown: null,  // The take of `window.rimshotVideo`.
    addresses: [],
    told: 0,  // The game's function for a sentence about where the video went, and its argument.
    toldArgument: 0,

    address: function(blob) {
      var address = URL.createObjectURL(blob);
      RimshotCapture.addresses.push(address);
      return address;
    },

    canvas: function() {
      return Module['canvas'] || document.querySelector('canvas');
    },

    type: function() {
      var canvas = RimshotCapture.canvas();
      if (typeof MediaRecorder === 'undefined' || !canvas || !canvas.captureStream) return '';
      var types = RimshotCapture.types;
      for (var i = 0; i < types.length; ++i) {
        if (MediaRecorder.isTypeSupported(types[i])) return types[i];
      }
      return '';
    },

    // The speakers' tracks for a recording, where their sound runs. A recorder's tracks are fixed at its start,
    // and one given a track whose context does not run (Firefox with no sound device, where it never starts) may
    // hand over nothing at all, picture and all: such a recording films the picture alone.
    soundTracks: function() {
      var context = RimshotSpeakers.context;
      var sound = context && context.state === 'running' ? RimshotSpeakers.stream() : null;
      if (!sound) return [];
      return sound.getAudioTracks().filter(function(track) { return track.readyState === 'live' && !track.muted; });
    },

    // The type without its sound's codec, for a recording of the picture alone, where the browser makes it.
    pictureOnly: function(type) {
      var picture = type.replace(/,\s*(mp4a[^,]*|opus|vorbis)\b/, '');
      return picture !== type && MediaRecorder.isTypeSupported(picture) ? picture : type;
    },

    publish: function(take, done) {
      var video = take.video;
      video.blob = new Blob(take.chunks, {type: video.type});
      if (done) video.url = RimshotCapture.address(video.blob);
      video.done = done;
      var waiting = take.waiting;
      take.waiting = [];
      waiting.forEach(function(then) { then(); });
    },

    // The recorder runs while the game wants it to and the page is shown: a hidden page runs no frames. It
    // goes on once the sound does, which was held too and takes a moment to run again, else the video would
    // have a silence there; a context that does not run within a second is not waited for.
    follow: function(take) {
      var recorder = take.recorder;
      if (take.paused || document.hidden) {
        take.waitedForSound = false;
        if (recorder.state === 'recording') recorder.pause();
        return;
      }
      if (recorder.state !== 'paused') return;
      var context = RimshotSpeakers.context;
      if (!context || context.state === 'running' || take.waitedForSound) {
        take.waitedForSound = false;
        return recorder.resume();
      }
      var again = function() {
        context.removeEventListener('statechange', again);
        clearTimeout(timer);
        take.waitedForSound = true;
        RimshotCapture.follow(take);
      };
      var timer = setTimeout(again, 1000);
      context.addEventListener('statechange', again);
    },

    onVisibility: function() {
      var takes = RimshotCapture.takes;
      Object.keys(takes).forEach(function(number) { RimshotCapture.follow(takes[number]); });
    },

    // Calls the game's `what(argument)`, while the game still knows the take.
    call: function(take, what) {
      if (take.owner) {{{ makeDynCall('vi', 'what') }}}(take.owner);
    },

    // Calls `then` with the recording as far as it goes and an address of that: at once when it is over, else
    // once the recorder has handed over what it holds, or has finished the file.
    withVideo: function(then) {
      var self = RimshotCapture;
      var take = self.shown;
      if (!take) return;
      var video = take.video;
      var give = function() { then(video, video.done ? video.url : self.address(video.blob)); };
      if (video.done) return give();
      take.waiting.push(give);
      if (take.recorder.state !== 'inactive') take.recorder.requestData();
    },

    download: function(video, address) {
      var link = document.createElement('a');
      link.href = address;
      link.download = video.name;
      document.body.appendChild(link);
      link.click();
      link.remove();
    },

    tell: function(sentence) {
      var self = RimshotCapture;
      if (!self.told) return;
      var size = lengthBytesUTF8(sentence) + 1;
      var text = _malloc(size);
      stringToUTF8(sentence, text, size);
      {{{ makeDynCall('vii', 'self.told') }}}(self.toldArgument, text);
      _free(text);
    },
  },

  // Writes the type of file that this browser records, or nothing where it cannot record. Returns its length.
  rimshot_capture_type__deps: ['$RimshotCapture'],
  rimshot_capture_type: function(type, size) {
    return stringToUTF8(RimshotCapture.type(), type, size);
  },

  // Returns the take's number once recording, else 0 with the reason written. `failed(recording)` is called if
  // it fails later, and `finished(recording)` once the file is whole after a stop.
  rimshot_capture_start__deps: ['$RimshotCapture', '$RimshotSpeakers', '$getWasmTableEntry'],
  rimshot_capture_start: function(name, failed, finished, recording, reason, size) {
    var self = RimshotCapture;
    var type = self.type();
    var stream = null;
    var recorder;
    try {
      stream = self.canvas().captureStream(self.framesPerSecond);
      var sound = self.soundTracks();
      sound.forEach(function(track) { stream.addTrack(track); });
      if (!sound.length) type = self.pictureOnly(type);
      recorder = new MediaRecorder(stream, {mimeType: type});
      recorder.start(1000);  // In pieces of a second, so that a pause or a stop has little left to hand over.
    } catch (error) {
      if (stream) stream.getVideoTracks().forEach(function(track) { track.stop(); });
      stringToUTF8(error.name + ': ' + error.message, reason, size);
      return 0;
    }
    type = recorder.mimeType || type;
    var take = {
      number: ++self.lastTake,
      recorder: recorder,
      chunks: [],
      waiting: [],
      error: '',
      paused: false,
      whole: false,
      owner: recording,
      before: self.shown,
      video: {name: UTF8ToString(name), type: type, blob: new Blob([], {type: type}), url: '', done: false},
    };
    recorder.ondataavailable = function(event) {
      if (event.data && event.data.size > 0) take.chunks.push(event.data);
      if (recorder.state !== 'inactive') self.publish(take, false);
    };
    recorder.onstop = function() {
      stream.getVideoTracks().forEach(function(track) { track.stop(); });
      self.publish(take, true);
      take.whole = true;
      // Nothing came: the last video stays the one before.
      if (take.video.blob.size === 0 && self.shown === take && take.before) {
        self.shown = take.before;
        window.rimshotVideo = take.before.video;
        take.before.video.url = self.address(take.before.video.blob);
      }
      take.before = null;
      self.call(take, finished);
    };
    recorder.onerror = function(event) {
      take.error = event.error ? event.error.name + ': ' + event.error.message : 'the recorder stopped';
      self.call(take, failed);
    };
    // Only a recording that runs puts the last one away.
    self.addresses.forEach(function(address) { URL.revokeObjectURL(address); });
    self.addresses = [];
    self.shown = take;
    window.rimshotVideo = take.video;
    self.takes[take.number] = take;
    self.follow(take);
    if (Object.keys(self.takes).length === 1) document.addEventListener('visibilitychange', self.onVisibility);
    return take.number;
  },

  rimshot_capture_pause__deps: ['$RimshotCapture'],
  rimshot_capture_pause: function(number) {
    var take = RimshotCapture.takes[number];
    if (!take) return;
    take.paused = true;
    RimshotCapture.follow(take);
  },

  rimshot_capture_resume__deps: ['$RimshotCapture'],
  rimshot_capture_resume: function(number) {
    var take = RimshotCapture.takes[number];
    if (!take) return;
    take.paused = false;
    RimshotCapture.follow(take);
  },

  // Stops the recorder; the file is whole a moment later. Returns 1 with the reason written if it had failed.
  rimshot_capture_stop__deps: ['$RimshotCapture'],
  rimshot_capture_stop: function(number, reason, size) {
    var take = RimshotCapture.takes[number];
    if (!take) return 0;
    if (take.recorder.state !== 'inactive') take.recorder.stop();
    if (!take.error) return 0;
    stringToUTF8(take.error, reason, size);
    return 1;
  },

  // 1 once the stopped take's file is whole.
  rimshot_capture_whole__deps: ['$RimshotCapture'],
  rimshot_capture_whole: function(number) {
    var take = RimshotCapture.takes[number];
    return take && take.whole ? 1 : 0;
  },

  // The bytes of the take's file so far.
  rimshot_capture_bytes__deps: ['$RimshotCapture'],
  rimshot_capture_bytes: function(number) {
    var take = RimshotCapture.takes[number];
    return take ? take.video.blob.size : 0;
  },

  // The game is done with the take: it is stopped if it was not, and its events call nothing more.
  rimshot_capture_forget__deps: ['$RimshotCapture'],
  rimshot_capture_forget: function(number) {
    var self = RimshotCapture;
    var take = self.takes[number];
    if (!take) return;
    take.owner = 0;
    if (take.recorder.state !== 'inactive') take.recorder.stop();
    delete self.takes[number];
    if (Object.keys(self.takes).length === 0) document.removeEventListener('visibilitychange', self.onVisibility);
  },

  // `told(argument, sentence)` says where the video went when the browser refused to open or share it.
  rimshot_capture_listen__deps: ['$RimshotCapture'],
  rimshot_capture_listen: function(told, argument) {
    RimshotCapture.told = told;
    RimshotCapture.toldArgument = argument;
  },

  // Opens the recording so far in a new tab, through the page's opener; where the browser opens none, it is
  // downloaded.
  rimshot_capture_open__deps: ['$RimshotCapture', '$RimshotOpener'],
  rimshot_capture_open: function() {
    var self = RimshotCapture;
    self.withVideo(function(video, address) {
      if (RimshotOpener.tab(address)) return;
      self.download(video, address);
      self.tell('The browser opened no tab for the video, so it was downloaded.');
    });
  },

  // Offers the recording so far to the system's share sheet, or downloads it where there is none or the
  // browser refuses it (a share that does not answer a tap at once may be).
  rimshot_capture_share__deps: ['$RimshotCapture'],
  rimshot_capture_share: function() {
    var self = RimshotCapture;
    self.withVideo(function(video, address) {
      var file = new File([video.blob], video.name, {type: video.type});
      if (navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: video.name}).catch(function(error) {
          if (error && error.name === 'AbortError') return;  // The player closed the sheet.
          self.download(video, address);
        });
        return;
      }
      self.download(video, address);
    });
  },
});
