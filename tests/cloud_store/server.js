// The real Parse server, set up for the cloud journeys. scripts/with-cloud-store starts it.
const { ParseServer } = require('parse-server');

const { DATABASE_URI, SERVER_URL } = process.env;
const address = new URL(SERVER_URL);

// Takes the tokens that the tests' stand-in for the social network hands out, and no others.
const testTokens = {
  async validateAppId() {},
  async validateAuthData({ id, access_token: token }) {
    if (token !== `token-of-${id}`) throw new Error('not a token of this user');
  },
};

ParseServer.startApp({
  appId: 'test-application',
  restAPIKey: 'test-rest-key',
  masterKey: 'test-master-key',
  maintenanceKey: 'test-maintenance-key',
  databaseURI: DATABASE_URI,
  serverURL: SERVER_URL,
  host: address.hostname,
  port: Number(address.port),
  mountPath: address.pathname,
  allowClientClassCreation: true,
  auth: { facebook: { module: testTokens } },
}).then(() => console.log('The cloud store is ready.'));
