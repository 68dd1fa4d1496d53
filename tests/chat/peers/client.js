// Plays two reference Socket.IO clients against the local server at the address given. Fails with a non-zero status.
const assert = require('assert');
const {io} = require('socket.io-client');

const next = (socket, event) => new Promise(resolve => socket.once(event, resolve));
const ask = (socket, event, ...values) => (socket.emit(event, ...values), next(socket, event));
const connect = () => io(process.argv[2], {transports: ['websocket'], forceNew: true, reconnection: false});

async function main() {
    const [ann, bob] = [connect(), connect()];
    assert.deepStrictEqual(await ask(ann, 'joinchatroom', 'NOWHERE'), {reslut: false, messages: []});
    assert.deepStrictEqual(await ask(ann, 'joinchatroom', 'COMMON-01'), {reslut: true, messages: []});
    for (let i = 1; i <= 25; ++i) await ask(ann, 'chatmessage', 'COMMON-01', 1, 'Ann', 4, `line ${i}`);

    const {messages} = await ask(bob, 'joinchatroom', 'COMMON-01');
    assert.deepStrictEqual([messages.length, messages[0].message, messages[19].rank], [20, 'line 6', 4]);

    const heardByBob = next(bob, 'chatmessage');
    const refused = [['COMMON-01', 1, '[BLOCK]', 0, 'hi'], ['COMMON-01', 1, '[SYSTEM]', 0, 'hi'],
                     ['COMMON-02', 1, 'Ann', 0, 'hi'], ['COMMON-01', 1, 'Ann', 0, 'x'.repeat(501)], ['COMMON-01', 1]];
    for (const values of refused) {
        const answer = await ask(ann, 'chatmessage', ...values);
        assert.deepStrictEqual([answer.name, answer.message], ['[SYSTEM]', '[FILTERING]']);
    }
    ann.emit('chatmessage', 'COMMON-01', 1, 'Ann', 0, '안녕');
    assert.strictEqual((await heardByBob).message, '안녕');
    assert.strictEqual(await ask(bob, 'leavechatroom', 'COMMON-01'), true);
    process.exit(0);
}

setTimeout(() => assert.fail('The server stopped answering'), 30000);
main();
