// Plays reference Socket.IO clients against the local server at the address given, as the accounts given after it
// (a JSON list of four {id, token, name}). Fails with a non-zero status.
const assert = require('assert');
const {io} = require('socket.io-client');

const [address, accounts] = [process.argv[2], JSON.parse(process.argv[3])];
const next = (socket, event) => new Promise(resolve => socket.once(event, resolve));
const ask = (socket, event, ...values) => (socket.emit(event, ...values), next(socket, event));
/// Resolves once the speaker hears its own line back: every speaker hears the others' lines too.
const say = (socket, text) => new Promise(resolve => {
    const hear = line => line.message === text && (socket.off('chatmessage', hear), resolve());
    socket.on('chatmessage', hear).emit('chatmessage', 'COMMON-01', 0, '', 0, text);
});
const connect = ({id, token}) =>
    io(address, {transports: ['websocket'], forceNew: true, reconnection: false, auth: {UserIDX: id, Token: token}});

async function main() {
    const [ann, bob, cat, dan] = accounts.map(connect);
    assert.deepStrictEqual(await ask(ann, 'joinchatroom', 'NOWHERE'), {reslut: false, messages: []});
    for (const speaker of [ann, bob, cat])
        assert.deepStrictEqual(await ask(speaker, 'joinchatroom', 'COMMON-01'), {reslut: true, messages: []});
    for (let i = 1; i <= 24; ++i) await say([ann, bob, cat][i % 3], `line ${i}`);

    const {messages} = await ask(dan, 'joinchatroom', 'COMMON-01');
    assert.deepStrictEqual([messages.length, messages[0].message, messages[19].name], [20, 'line 5', accounts[0].name]);

    const heardByBob = next(bob, 'chatmessage');
    const refused = [['COMMON-02', 1, 'Ann', 0, 'hi'], ['COMMON-01', 1, 'Ann', 0, 'x'.repeat(501)], ['COMMON-01', 1]];
    for (const values of refused) {
        const answer = await ask(ann, 'chatmessage', ...values);
        assert.deepStrictEqual([answer.useridx, answer.name, answer.message], [accounts[0].id, '[SYSTEM]', '[FILTERING]']);
    }
    ann.emit('chatmessage', 'COMMON-01', 1, 'Ann', 0, '안녕');
    assert.strictEqual((await heardByBob).message, '안녕');
    assert.strictEqual(await ask(bob, 'leavechatroom', 'COMMON-01'), true);
    process.exit(0);
}

setTimeout(() => assert.fail('The server stopped answering'), 30000);
main();
