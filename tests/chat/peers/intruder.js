// Tries, with the reference Socket.IO client, what an outsider would against the local server's chat, and prints one
// JSON line of what got through. Arguments: the server's address, then four accounts as JSON, each {id, token}:
// the one who forges, the one who listens, a fair player and a flooder.
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const [forger, listener, fair, flooder] = accounts;
const room = 'COMMON-01';
const sleep = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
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
    let floodStarted = 0;
    flooding.on('disconnect', () => {
        figures.flooderDropped = true;
        figures.floodSeconds = (Date.now() - floodStarted) / 1000;
    });

    const claims = [[listener.id, 'Bob'], [forger.id, '[SYSTEM] '], [forger.id, '［SYSTEM］'], [forger.id, '[block]']];
    for (const [useridx, name] of claims) forging.emit('chatmessage', room, useridx, name, 1, 'forged');
    await sleep(0.5);
    const forged = heard.filter(line => line.message === 'forged');
    const asSomeoneElse = forged.filter(line => line.useridx !== forger.id || line.name !== forger.name || line.rank !== forger.rank);
    figures.forgedRelayed = `${asSomeoneElse.length}/${claims.length}`;
    figures.forgerHeardAsThemselves = `${forged.length - asSomeoneElse.length}/${claims.length}`;

    // Connecting again and again costs the server as much as speaking does.
    const reconnects = 40;
    let admittedAgain = 0;
    const reconnectsStarted = Date.now();
    for (let i = 0; i < reconnects; ++i) {
        const socket = connect(forger);
        if (await admitted(socket)) ++admittedAgain;
        socket.close();
    }
    figures.reconnectsAdmitted = `${admittedAgain}/${reconnects}`;
    figures.reconnectSeconds = (Date.now() - reconnectsStarted) / 1000;

    // As fast as the game lets a player type: a few lines at once, then a pause of two seconds.
    let fairSent = 0;
    for (const burst of [0, 1]) {
        if (burst) await sleep(2.1);
        for (let i = 0; i < 4; ++i) playing.emit('chatmessage', room, fair.id, 'Cat', 0, `fair ${++fairSent}`);
    }
    const floodLines = 300;
    floodStarted = Date.now();
    for (let i = 0; i < floodLines; ++i) flooding.emit('chatmessage', room, flooder.id, 'Dan', 0, `flood ${i}`);
    await sleep(1.5);
    const count = prefix => heard.filter(line => line.message.startsWith(prefix)).length;
    figures.fairRelayed = `${count('fair ')}/${fairSent}`;
    figures.floodRelayed = `${count('flood ')}/${floodLines}`;
    figures.flooderDropped = Boolean(figures.flooderDropped);
    console.log(JSON.stringify(figures));
    process.exit(0);
}

setTimeout(() => (console.error('The server stopped answering'), process.exit(1)), 30000);
main().catch(error => (console.error(error), process.exit(1)));
