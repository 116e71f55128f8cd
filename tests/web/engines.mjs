// The browser engines that the tests play in, and what an engine cannot do on this machine: a test that needs
// one of those (`needs: ['devtools']`, for Chromium's protocol through game.cdp) is skipped there, saying why.
// Each test file runs once for each engine here; `RIMSHOT_ENGINES=firefox,webkit` picks some of them.
import * as chromium from './engines/chromium.mjs';
import * as firefox from './engines/firefox.mjs';
import * as webkit from './engines/webkit.mjs';

export const allEngines = [
  {name: 'chromium', launch: chromium.launch, cannot: {}},
  {
    name: 'firefox',
    launch: firefox.launch,
    // WebDriver BiDi's actions lift a finger, but have no way to cancel a touch.
    cannot: {devtools: 'has no DevTools protocol', cancelTouch: 'cannot cancel a touch through its driver'},
  },
  {
    name: 'webkit',
    launch: webkit.launch,
    cannot: {
      devtools: 'has no DevTools protocol',
      cancelTouch: 'cannot cancel a touch through its driver',
      // Read while its context is lost, the canvas still gives the last picture drawn.
      blankWhenLost: 'keeps the last picture in a canvas whose context is lost',
      // MiniBrowser in automation runs on a session that keeps nothing once it is closed.
      relaunch: 'keeps no stored data from one launch of the browser to the next',
      // WebKitGTK's MediaRecorder gives an empty file on this machine.
      video: 'its recorder gives an empty file here',
      // Its driver gives the page a right button's release as the left's: the second finger could not be lifted.
      twoFingers: 'cannot lift a second finger',
    },
    // Rarely (twice in some 600 launches here), it stops the game's code on a trap that the code cannot reach:
    // "Unreachable code should not be executed" in the physics' solver, in a function that holds no such
    // instruction, nor does any function it calls directly; once "Out of bounds memory access", where the place was
    // not kept. A test that ends on one of these runs once more, and says so. The same tests run in Chromium and
    // Firefox with no second try, so a fault of the game's own still fails there.
    spuriousTraps: ['Unreachable code should not be executed', 'Out of bounds memory access'],
  },
];

const picked = process.env.RIMSHOT_ENGINES?.split(',');
export const engines = allEngines.filter(({name}) => !picked || picked.includes(name));
