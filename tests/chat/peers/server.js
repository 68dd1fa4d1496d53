// A chat room on the reference Socket.IO server, for the game's client to talk to. Prints its port.
// Some messages are commands: see the handler below.
const http = require('http');
const {Server} = require('socket.io');

const listener = http.createServer();
const io = new Server(listener, {pingInterval: 100, pingTimeout: 3000});
const line = (message, name = 'Ann') => ({time: 'now', useridx: 7, name, rank: 3, message});

io.on('connection', socket => {
    socket.on('joinchatroom', room => socket.emit('joinchatroom', {reslut: true, messages: [line(room), line('older')]}));
    socket.on('leavechatroom', () => socket.emit('leavechatroom', true));
    socket.on('chatmessage', (...values) => {
        switch (values[4]) {
            case 'drop':
                return socket.conn.transport.socket.terminate();
            case 'auth':
                return socket.emit('chatmessage', line(JSON.stringify(socket.handshake.auth)));
            case 'ping':
                return socket.conn.once('heartbeat', () => socket.emit('chatmessage', line('pong heard')));
            case 'hush':
                // Holds the connection open with no more heartbeats, as a server that hangs does.
                socket.emit('chatmessage', line('hushed'));
                clearTimeout(socket.conn.pingIntervalTimer);
                clearTimeout(socket.conn.pingTimeoutTimer);
                socket.conn.pingIntervalTimer = socket.conn.pingTimeoutTimer = null;
                return;
            case 'garble':
                for (const frame of ['', '9', '4', '42', '42[', '42[1]', '42{"a":1}', '42/other,["x"]', '451-["x"]',
                                     '42' + '['.repeat(5000), Buffer.from([255, 0])]) {
                    socket.conn.transport.socket.send(frame);
                }
                for (const payload of [null, 5, {useridx: 'x'}, {name: 7}]) socket.emit('chatmessage', payload);
                socket.emit('joinchatroom', {reslut: true, messages: 'none'});
                return socket.emit('chatmessage', line('a\nb'.padEnd(900, 'c'), 'N'.repeat(99)));
            default:
                return socket.emit('chatmessage', line(JSON.stringify(values)));
        }
    });
});

listener.listen(0, '127.0.0.1', () => console.log(listener.address().port));
process.stdin.on('close', () => process.exit()).resume();
