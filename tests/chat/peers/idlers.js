// Holds every place of the chat with signed-in accounts that never play, and prints one JSON line of whether players
// who play still got in. Arguments: the server's address, then accounts as JSON, each {id, token}: the last four play
// (their requests come from elsewhere) and the others only hold connections, coming back a few times when dropped.
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const players = accounts.slice(-4);
const idlers = accounts.slice(0, -4);
const room = 'COMMON-01';
const comebacks = 3;
const sleep = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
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

function hold(account, left = comebacks) {
    return enter(account).then(socket => {
        if (socket && left > 0) {
            socket.once('disconnect', () => {
                ++comingBack;
                setTimeout(() => hold(account, left - 1).finally(() => --comingBack), 50);
            });
        }
        return socket;
    });
}

async function main() {
    const held = await Promise.all(idlers.map(account => hold(account)));
    const figures = {idlersIn: held.filter(Boolean).length};
    await sleep(0.5);
    const joined = [];
    for (const account of players) {
        while (comingBack > 0) await sleep(0.05);
        joined.push(await enter(account));
        await sleep(0.3);
    }
    await sleep(1);
    figures.playersRefused = `${joined.filter(socket => !socket).length}/${players.length}`;
    figures.playersStillIn = `${joined.filter(socket => socket && socket.connected).length}/${players.length}`;
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
