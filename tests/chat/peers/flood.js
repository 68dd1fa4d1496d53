// Floods a room of the local server from many accounts at once, each within its own allowance, and prints one JSON line
// of who was still there afterwards. Arguments: the server's address, then accounts as JSON, each {id, token}: all but
// the last two flood, the one before last only listens and the last says one line once the flood is over.
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const room = 'COMMON-01';
// Fewer than the burst that each account may send.
const linesEach = 18;
/// Resolves once the socket hears a line with this text, or is dropped.
const hears = (socket, text) => new Promise(resolve => {
    const heard = line => line.message === text && (socket.off('chatmessage', heard), resolve());
    socket.on('chatmessage', heard).once('disconnect', resolve);
});
const connect = ({id, token}) =>
    io(address, {transports: ['websocket'], forceNew: true, reconnection: false, auth: {UserIDX: id, Token: token}});

async function enter(account) {
    const socket = connect(account);
    await new Promise((resolve, reject) => {
        socket.once('connect', resolve);
        socket.once('connect_error', () => reject(new Error(`account ${account.id} was turned away`)));
    });
    const joined = new Promise(resolve => socket.once('joinchatroom', resolve));
    socket.emit('joinchatroom', room);
    await joined;
    return socket;
}

async function main() {
    const sockets = await Promise.all(accounts.map(enter));
    const flooders = sockets.slice(0, -2);
    const speaker = sockets[sockets.length - 1];
    const heard = sockets.map(() => 0);
    sockets.forEach((socket, i) => socket.on('chatmessage', line => line.message === 'after the flood' && ++heard[i]));

    // A speaker's own lines always come back to it, so once each flooder has heard its last, the flood is over.
    const floodOver = flooders.map((socket, i) => hears(socket, `flood ${i} ${linesEach - 1}`));
    for (let line = 0; line < linesEach; ++line)
        flooders.forEach((socket, i) => socket.emit('chatmessage', room, 0, '', 0, `flood ${i} ${line}`));
    await Promise.all(floodOver);
    if (speaker.connected) {
        const afterTheFlood = sockets.map(socket => hears(socket, 'after the flood'));
        speaker.emit('chatmessage', room, 0, '', 0, 'after the flood');
        await Promise.all(afterTheFlood);
    }
    const dropped = sockets.filter(socket => !socket.connected).length;
    console.log(JSON.stringify({
        listenersDropped: `${dropped}/${sockets.length}`,
        heardAfter: `${heard.filter(count => count === 1).length}/${sockets.length}`,
    }));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
