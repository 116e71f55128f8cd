// Which of the game's files the page is still fetching (see page.js): those are silence until they come.
mergeInto(LibraryManager.library, {
  rimshot_is_arriving: function(path) {
    return Module.rimshotArriving && Module.rimshotArriving(UTF8ToString(path)) ? 1 : 0;
  },
});
