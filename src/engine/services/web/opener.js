// The page's one way to open a new tab: the new page gets no opener, so it has no way back to the game's tab to
// steer it. The game's addresses open only as web addresses (http, https); another scheme (javascript:, data:) is
// refused. A file of the game's is in the page's own file system, not on the server, so it is opened from a copy
// in memory. The page's own object addresses (a video) open through `RimshotOpener.tab` too.
mergeInto(LibraryManager.library, {
  $RimshotOpener: {
    // Opens `url` in a new tab with no opener. False when the browser let no tab open.
    tab: function(url) {
      // A blank tab first, whose opener goes before it is sent on: unlike the `noopener` feature, this tells
      // whether the browser let the tab open.
      var opened = window.open('', '_blank');
      if (!opened) return false;
      opened.opener = null;
      opened.location.href = url;
      return true;
    },
  },

  // Returns 1 when it opened, 0 for a file the page does not have, 2 when the browser let no tab open, 3 for an
  // address of another scheme.
  rimshot_open_address__deps: ['$FS', '$RimshotOpener'],
  rimshot_open_address: function(address) {
    var text = UTF8ToString(address);
    var url;
    var scheme = /^([a-z][a-z0-9+.-]*):/i.exec(text);
    if (scheme) {
      if (!/^https?$/i.test(scheme[1])) return 3;
      url = text;
    } else {
      var types = {html: 'text/html', htm: 'text/html', mp4: 'video/mp4', webm: 'video/webm', png: 'image/png'};
      var extension = (/\.([a-z0-9]+)$/i.exec(text) || ['', ''])[1].toLowerCase();
      try {
        var data = FS.readFile(text);
      } catch (error) {
        return 0;
      }
      url = URL.createObjectURL(new Blob([data], {type: types[extension] || 'application/octet-stream'}));
    }
    return RimshotOpener.tab(url) ? 1 : 2;
  },
});
