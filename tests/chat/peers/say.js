// Says one line in a room of the local server, signed in as one account and claiming whatever sender it is told to.
// Arguments: the address, the account's index and token, the room, then the claimed index, name and rank, and the
// text. Ends once the server has answered the line.
const {io} = require('socket.io-client');

const [address, id, token, room, useridx, name, rank, text] = process.argv.slice(2);
const socket = io(address, {transports: ['websocket'], forceNew: true, reconnection: false,
                            auth: {UserIDX: Number(id), Token: Number(token)}});
socket.on('connect', () => socket.emit('joinchatroom', room));
socket.on('joinchatroom', () => socket.emit('chatmessage', room, Number(useridx), name, Number(rank), text));
socket.on('chatmessage', line => line.message === text && process.exit(0));
socket.on('connect_error', () => (console.error('The server turned the account away'), process.exit(1)));
setTimeout(() => (console.error('The server never answered'), process.exit(1)), 10000);
