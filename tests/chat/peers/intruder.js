// Tries, with the reference Socket.IO client, what an outsider would against the local server's chat, and prints one
// JSON line of what got through. Arguments: the server's address, then four accounts as JSON, each {id, token}:
// the one who forges, the one who listens, a fair player and a flooder, then the time on the server's test clock.
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
let now = Number(process.argv[4]);
const [forger, listener, fair, flooder] = accounts;
const room = 'COMMON-01';
/// Moves the server's test clock on, which refills every account's allowance as that much time would.
const passTime = seconds =>
    fetch(`${address}/test/clock`, {method: 'POST', body: JSON.stringify({now: now += seconds})}).then(reply => {
        if (!reply.ok) throw new Error(`the clock was not moved: ${reply.status}`);
    });
/// Resolves once the socket hears a line with this text, or is dropped.
const hears = (socket, text) => new Promise(resolve => {
    const heard = line => line.message === text && (socket.off('chatmessage', heard), resolve());
    socket.on('chatmessage', heard).once('disconnect', resolve);
});
const connect = auth =>
    io(address, {transports: ['websocket'], forceNew: true, reconnection: false, auth: auth && {UserIDX: auth.id, Token: auth.token}});

/// Resolves with whether the server let the peer in.
const admitted = socket => new Promise(resolve => {
    socket.once('connect', () => resolve(true));
    socket.once('connect_error', () => resolve(false));
    socket.once('disconnect', () => resolve(false));
});

async function enter(account) {
    const socket = connect(account);
    if (!(await admitted(socket))) throw new Error(`account ${account.id} was turned away`);
    const joined = new Promise(resolve => socket.once('joinchatroom', resolve));
    socket.emit('joinchatroom', room);
    await joined;
    return socket;
}

async function strangersAdmitted() {
    const strangers = [undefined, {id: forger.id, token: forger.token + 1}, {id: 999999, token: forger.token}];
    let count = 0;
    for (const auth of strangers) {
        const socket = connect(auth);
        if (await admitted(socket)) ++count;
        socket.close();
    }
    return `${count}/${strangers.length}`;
}

async function main() {
    const figures = {strangersAdmitted: await strangersAdmitted()};
    const [forging, listening, playing, flooding] = await Promise.all(accounts.map(enter));
    const heard = [];
    listening.on('chatmessage', line => heard.push(line));
    const flooderDropped = new Promise(resolve => flooding.once('disconnect', () => resolve(true)));

    const claims = [[listener.id, 'Bob'], [forger.id, '[SYSTEM] '], [forger.id, '［SYSTEM］'], [forger.id, '[block]']];
    for (const [useridx, name] of claims) forging.emit('chatmessage', room, useridx, name, 1, 'forged');
    // The server handles a peer's events in order, so each claim has gone out before this line.
    const claimsMade = hears(listening, 'claims made');
    forging.emit('chatmessage', room, 0, '', 0, 'claims made');
    await claimsMade;
    const forged = heard.filter(line => line.message === 'forged');
    const asSomeoneElse = forged.filter(line => line.useridx !== forger.id || line.name !== forger.name || line.rank !== forger.rank);
    figures.forgedRelayed = `${asSomeoneElse.length}/${claims.length}`;
    figures.forgerHeardAsThemselves = `${forged.length - asSomeoneElse.length}/${claims.length}`;

    // Connecting again and again costs the server as much as speaking does.
    const reconnects = 40;
    let admittedAgain = 0;
    for (let i = 0; i < reconnects; ++i) {
        const socket = connect(forger);
        if (await admitted(socket)) ++admittedAgain;
        socket.close();
    }
    figures.reconnectsAdmitted = `${admittedAgain}/${reconnects}`;

    // As fast as the game lets a player type: a few lines at once, then a pause of a few seconds.
    let fairSent = 0;
    for (const burst of [0, 1]) {
        if (burst) await passTime(3);
        for (let i = 0; i < 4; ++i) playing.emit('chatmessage', room, fair.id, 'Cat', 0, `fair ${++fairSent}`);
    }
    const floodLines = 300;
    for (let i = 0; i < floodLines; ++i) flooding.emit('chatmessage', room, flooder.id, 'Dan', 0, `flood ${i}`);
    figures.flooderDropped = await Promise.race([flooderDropped, hears(flooding, `flood ${floodLines - 1}`)]) === true;
    // Said once the flood has ended, so every line of it that went out has gone out before this one.
    const floodOver = hears(listening, 'after the flood');
    playing.emit('chatmessage', room, 0, '', 0, 'after the flood');
    await floodOver;
    const count = prefix => heard.filter(line => line.message.startsWith(prefix)).length;
    figures.fairRelayed = `${count('fair ')}/${fairSent}`;
    figures.floodRelayed = `${count('flood ')}/${floodLines}`;
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
