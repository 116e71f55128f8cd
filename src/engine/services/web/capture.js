// Video capture in the page: the browser's MediaRecorder films the canvas as it is shown, with the mix that the
// speakers play, into a file that phones play (MP4 with H.264 and AAC where the browser makes it, else WebM).
// The last recording stays in the page as `window.rimshotVideo`: {name, type, blob, url, done}, where `done` is
// true once the recorder has stopped and `blob` is the whole file, and `url` is then an object address of it.
// The addresses handed out for a recording stay valid until the next one starts, so a tab that plays one can
// go on reading it.
mergeInto(LibraryManager.library, {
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
    recorder: null,
    chunks: [],
    error: '',
    // What to do with the recording once the data asked for has come.
    waiting: [],
    addresses: [],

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

    publish: function(done) {
      var self = RimshotCapture;
      var video = window.rimshotVideo;
      video.blob = new Blob(self.chunks, {type: video.type});
      if (done) video.url = self.address(video.blob);
      video.done = done;
      var waiting = self.waiting;
      self.waiting = [];
      waiting.forEach(function(then) { then(); });
    },

    // Calls `then` with the recording as far as it goes and an address of that: at once when it is over, else
    // once the recorder has handed over what it holds, or has finished the file.
    withVideo: function(then) {
      var self = RimshotCapture;
      var video = window.rimshotVideo;
      if (!video) return;
      var give = function() { then(video, video.done ? video.url : self.address(video.blob)); };
      if (video.done) return give();
      self.waiting.push(give);
      if (self.recorder.state !== 'inactive') self.recorder.requestData();
    },
  },

  // Writes the type of file that this browser records, or nothing where it cannot record. Returns its length.
  rimshot_capture_type__deps: ['$RimshotCapture'],
  rimshot_capture_type: function(type, size) {
    return stringToUTF8(RimshotCapture.type(), type, size);
  },

  // Returns 1 once recording, else 0 with the reason written. `failed(recording)` is called if it fails later.
  rimshot_capture_start__deps: ['$RimshotCapture', '$RimshotSpeakers', '$getWasmTableEntry'],
  rimshot_capture_start: function(name, failed, recording, reason, size) {
    var self = RimshotCapture;
    var type = self.type();
    try {
      var stream = self.canvas().captureStream(self.framesPerSecond);
      var sound = RimshotSpeakers.stream();
      if (sound) sound.getAudioTracks().forEach(function(track) { stream.addTrack(track); });
      var recorder = new MediaRecorder(stream, {mimeType: type});
      self.chunks = [];
      self.error = '';
      type = recorder.mimeType || type;
      self.addresses.forEach(function(address) { URL.revokeObjectURL(address); });
      self.addresses = [];
      window.rimshotVideo = {name: UTF8ToString(name), type: type, blob: new Blob([], {type: type}), url: '',
                             done: false};
      recorder.ondataavailable = function(event) {
        if (event.data && event.data.size > 0) self.chunks.push(event.data);
        if (recorder.state !== 'inactive') self.publish(false);
      };
      recorder.onstop = function() {
        stream.getVideoTracks().forEach(function(track) { track.stop(); });
        self.publish(true);
      };
      recorder.onerror = function(event) {
        self.error = event.error ? event.error.name + ': ' + event.error.message : 'the recorder stopped';
        if (self.recorder === recorder) {{{ makeDynCall('vi', 'failed') }}}(recording);
      };
      recorder.start(1000);  // In pieces of a second, so that a pause or a stop has little left to hand over.
      self.recorder = recorder;
      return 1;
    } catch (error) {
      stringToUTF8(error.name + ': ' + error.message, reason, size);
      return 0;
    }
  },

  rimshot_capture_pause__deps: ['$RimshotCapture'],
  rimshot_capture_pause: function() {
    var recorder = RimshotCapture.recorder;
    if (recorder && recorder.state === 'recording') recorder.pause();
  },

  rimshot_capture_resume__deps: ['$RimshotCapture'],
  rimshot_capture_resume: function() {
    var recorder = RimshotCapture.recorder;
    if (recorder && recorder.state === 'paused') recorder.resume();
  },

  // Stops the recorder; the file is whole a moment later. Returns 1 with the reason written if it had failed.
  rimshot_capture_stop__deps: ['$RimshotCapture'],
  rimshot_capture_stop: function(reason, size) {
    var self = RimshotCapture;
    var recorder = self.recorder;
    if (recorder && recorder.state !== 'inactive') recorder.stop();
    if (!self.error) return 0;
    stringToUTF8(self.error, reason, size);
    return 1;
  },

  // Opens the recording so far in a new tab.
  rimshot_capture_open__deps: ['$RimshotCapture'],
  rimshot_capture_open: function() {
    RimshotCapture.withVideo(function(video, address) { window.open(address, '_blank'); });
  },

  // Offers the recording so far to the system's share sheet, or downloads it where there is none.
  rimshot_capture_share__deps: ['$RimshotCapture'],
  rimshot_capture_share: function() {
    RimshotCapture.withVideo(function(video, address) {
      var file = new File([video.blob], video.name, {type: video.type});
      if (navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: video.name}).catch(function() {});
        return;
      }
      var link = document.createElement('a');
      link.href = address;
      link.download = video.name;
      document.body.appendChild(link);
      link.click();
      link.remove();
    });
  },
});
