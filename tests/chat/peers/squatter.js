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
const sleep = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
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

/// Resolves with whether the server let the peer in.
const admitted = socket => new Promise(resolve => {
    socket.once('connect', () => resolve(true));
    socket.once('connect_error', () => resolve(false));
    socket.once('disconnect', () => resolve(false));
});

async function main() {
    const held = Array.from({length: strangers}, stranger);
    await sleep(1);
    const figures = {strangersOpen: held.filter(socket => socket.readyState === WebSocket.OPEN).length};
    const player = connect(fair);
    figures.fairAdmitted = await admitted(player);

    // One account holds no more than one connection: each new one ends the one before.
    const copies = [];
    for (let i = 0; i < sameAccount; ++i) {
        copies.push(connect(squatter));
        await admitted(copies[i]);
    }
    await sleep(0.5);
    figures.sameAccountOpen = `${copies.filter(socket => socket.connected).length}/${sameAccount}`;
    figures.newestOpen = copies[sameAccount - 1].connected;
    figures.fairStillOpen = player.connected;

    // A signed-in player outlasts any number of connections that never sign in.
    const more = Array.from({length: strangers}, stranger);
    await sleep(1);
    figures.fairOutlastsStrangers = player.connected;
    held.concat(more).forEach(socket => socket.terminate());
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
