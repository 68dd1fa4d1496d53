// Holds every place of the chat with signed-in accounts that never play, and prints one JSON line of whether players
// who play still got in. Arguments: the server's address, then accounts as JSON, each {id, token}: the last four play
// (their requests come from elsewhere, before this starts) and the others only hold connections, coming back a few
// times when dropped.
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const players = accounts.slice(-4);
const idlers = accounts.slice(0, -4);
const room = 'COMMON-01';
const comebacks = 3;
const connect = ({id, token}) =>
    io(address, {transports: ['websocket'], forceNew: true, reconnection: false, auth: {UserIDX: id, Token: token}});

/// Resolves with the socket once the server has let it in and it has joined the room, or with null.
const enter = account => new Promise(resolve => {
    const socket = connect(account);
    socket.once('connect', () => socket.emit('joinchatroom', room));
    socket.once('joinchatroom', () => resolve(socket));
    socket.once('connect_error', () => resolve(null));
    socket.once('disconnect', () => resolve(null));
});

/// Comebacks on their way. A player whose connection opens just then may be pushed out before it signs in, as any
/// connection that has not yet said who it is may; the game connects again at the player's next move in the chat.
let comingBack = 0;
/// Checks that wait for it to change.
let waiting = [];
const changed = () => waiting.splice(0).forEach(check => check());
const until = condition => new Promise(resolve => {
    const check = () => (condition() ? resolve() : waiting.push(check));
    check();
});
/// The connection that each idler holds now, by account.
const held = new Map();

function hold(account, left = comebacks) {
    return enter(account).then(socket => {
        held.set(account.id, socket);
        if (socket && left > 0) {
            socket.once('disconnect', () => {
                ++comingBack;
                setTimeout(() => hold(account, left - 1).finally(() => (--comingBack, changed())), 50);
            });
        }
        return socket;
    });
}

/// Resolves with whether the peer is still in, by a round trip.
const answers = socket => new Promise(resolve => {
    if (!socket || !socket.connected) return resolve(false);
    socket.once('joinchatroom', () => resolve(true));
    socket.once('disconnect', () => resolve(false));
    socket.emit('joinchatroom', room);
});

/// Resolves once no idler is on its way back: a round trip on each connection lets every idler that was dropped hear
/// so first, and set off on its way back.
async function quiet() {
    do {
        await until(() => comingBack === 0);
        await Promise.all([...held.values()].map(answers));
    } while (comingBack > 0);
}

async function main() {
    const figures = {idlersIn: (await Promise.all(idlers.map(account => hold(account)))).filter(Boolean).length};
    const joined = [];
    for (const account of players) {
        await quiet();
        joined.push(await enter(account));
    }
    await quiet();
    figures.playersRefused = `${joined.filter(socket => !socket).length}/${players.length}`;
    const stillIn = await Promise.all(joined.map(answers));
    figures.playersStillIn = `${stillIn.filter(Boolean).length}/${players.length}`;
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
