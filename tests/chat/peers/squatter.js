// Holds the chat's connections as an outsider would, and prints one JSON line of whether the players still got in.
// Arguments: the server's address, then accounts as JSON, each {id, token}: the first squats, the second is a fair
// player.
const WebSocket = require('ws');
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const [squatter, fair] = accounts;
// More than the server keeps for WebSocket connections, whatever its descriptor limit.
const strangers = 300;
const sameAccount = 10;
const room = 'COMMON-01';
const chat = `${address.replace('http', 'ws')}/socket.io/?EIO=4&transport=websocket`;

/// A connection that never signs in and answers every ping, so that the heartbeat alone never ends it.
function stranger() {
    const socket = new WebSocket(chat);
    socket.on('message', data => String(data) === '2' && socket.send('3'));
    socket.on('error', () => {});
    return socket;
}

const connect = ({id, token}) =>
    io(address, {transports: ['websocket'], forceNew: true, reconnection: false, auth: {UserIDX: id, Token: token}});

/// Resolves once the server has either let the connection open or closed it.
const settled = socket => new Promise(resolve => {
    socket.once('open', resolve);
    socket.once('close', resolve);
});

/// Resolves with whether the peer is still in, by a round trip: a connection that the server ended before it read
/// the request hears its end instead of the answer.
const answers = socket => new Promise(resolve => {
    if (!socket.connected) return resolve(false);
    socket.once('joinchatroom', () => resolve(true));
    socket.once('disconnect', () => resolve(false));
    socket.emit('joinchatroom', room);
});

/// Resolves with whether the server let the peer in.
const admitted = socket => new Promise(resolve => {
    socket.once('connect', () => resolve(true));
    socket.once('connect_error', () => resolve(false));
    socket.once('disconnect', () => resolve(false));
});

async function main() {
    const held = Array.from({length: strangers}, stranger);
    await Promise.all(held.map(settled));
    const figures = {strangersOpen: held.filter(socket => socket.readyState === WebSocket.OPEN).length};
    const player = connect(fair);
    figures.fairAdmitted = await admitted(player);

    // One account holds no more than one connection: each new one ends the one before.
    const copies = [];
    for (let i = 0; i < sameAccount; ++i) {
        copies.push(connect(squatter));
        await admitted(copies[i]);
    }
    const open = await Promise.all(copies.map(answers));
    figures.sameAccountOpen = `${open.filter(Boolean).length}/${sameAccount}`;
    figures.newestOpen = open[sameAccount - 1];
    figures.fairStillOpen = await answers(player);

    // A signed-in player outlasts any number of connections that never sign in.
    const more = Array.from({length: strangers}, stranger);
    await Promise.all(more.map(settled));
    figures.fairOutlastsStrangers = await answers(player);
    held.concat(more).forEach(socket => socket.terminate());
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
